// The effects compute faster than their definitions (tables, integer rewrites, rolling rows);
// these tests prove them equal to the definitions, written out plainly here, over the whole
// range of values each one takes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "pictures.h"
#include "screen/quepefeitos.h"

namespace mvx {
namespace {

using test::RandomPicture;

// ---- the definitions -------------------------------------------------------------------------

int RefColorFilter(int v, int f) {
  const float factor = static_cast<float>(static_cast<long double>(f) / 255);
  const float w = static_cast<float>(static_cast<long double>(v) * factor + v);
  return w > 255 ? 255 : static_cast<int>(w);
}

// The same in plain single-precision arithmetic, rounding after the product and after the sum.
int RefColorFilterFloatOps(int v, int f) {
  const float factor = static_cast<float>(f) / 255.0f;
  volatile float product = static_cast<float>(v) * factor;
  volatile float w = product + static_cast<float>(v);
  return w > 255 ? 255 : static_cast<int>(w);
}

// The weights add up to exactly 1, so the exact sum is a rational with denominator 10000.
int RefGrey(int r, int g, int b) { return (2125 * r + 7154 * g + 721 * b) / 10000; }

int RefBlend(int a, int s, int d) {
  const int product = a * (s - d);
  return d + static_cast<int>(std::floor(product / 256.0));
}

int RefStepToward(int v, int t) {
  if (v > t) return std::max(v - 8, t);
  if (v < t) return std::min(v + 8, t);
  return v;
}

Bitmap RefConvolve(const Bitmap& in, const Kernel3x3& k) {
  Bitmap out = in;
  for (int y = 0; y < in.Height(); ++y)
    for (int x = 0; x < in.Width(); ++x)
      for (int c = 0; c < 3; ++c) {
        double sum = 0;
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= in.Width() || ny >= in.Height()) continue;
            sum += k.weights[static_cast<std::size_t>((dx + 1) * 3 + dy + 1)] *
                   static_cast<double>(in.Row(ny)[nx * 3 + c]);
          }
        double v = sum / k.divisor + k.bias;
        if (!(v >= 0)) v = 0;
        if (v > 255) v = 255;
        out.Row(y)[x * 3 + c] = static_cast<std::uint8_t>(std::trunc(v));
      }
  return out;
}

// ---- proofs ----------------------------------------------------------------------------------

TEST(EffectsExactness, ColorFilterMatchesItsDefinitionForEveryValueAndFactor) {
  Bitmap picture(256, 1);
  for (int f = 0; f < 256; ++f) {
    for (int v = 0; v < 256; ++v) {
      ASSERT_EQ(RefColorFilter(v, f), RefColorFilterFloatOps(v, f)) << v << " " << f;
      ASSERT_EQ(ColorFilterChannel(static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(f)),
                RefColorFilter(v, f));
      picture.SetPixel(v, 0, Rgb{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
                                 static_cast<std::uint8_t>(v)});
    }
    // Three different components at once, so a channel mix-up shows.
    const int fg = 255 - f, fb = (f * 7 + 3) & 0xFF;
    ColorFilter(picture, Rgb{static_cast<std::uint8_t>(f), static_cast<std::uint8_t>(fg),
                             static_cast<std::uint8_t>(fb)});
    for (int v = 0; v < 256; ++v) {
      const Rgb p = picture.Pixel(v, 0);
      ASSERT_EQ(p.r, RefColorFilter(v, f)) << v << " " << f;
      ASSERT_EQ(p.g, RefColorFilter(v, fg)) << v << " " << fg;
      ASSERT_EQ(p.b, RefColorFilter(v, fb)) << v << " " << fb;
    }
  }
}

TEST(EffectsExactness, GreyScaleMatchesTheExactSumForAllColours) {
  // All 2^24 colours in one picture: red along x, green along x div 256, blue along y.
  Bitmap picture(4096, 4096);
  for (int y = 0; y < 4096; ++y) {
    std::uint8_t* row = picture.Row(y);
    for (int x = 0; x < 4096; ++x) {
      const std::uint32_t c = static_cast<std::uint32_t>(y) * 4096 + static_cast<std::uint32_t>(x);
      row[x * 3] = static_cast<std::uint8_t>(c);
      row[x * 3 + 1] = static_cast<std::uint8_t>(c >> 8);
      row[x * 3 + 2] = static_cast<std::uint8_t>(c >> 16);
    }
  }
  GreyScale(picture);
  for (int y = 0; y < 4096; ++y) {
    const std::uint8_t* row = picture.Row(y);
    for (int x = 0; x < 4096; ++x) {
      const std::uint32_t c = static_cast<std::uint32_t>(y) * 4096 + static_cast<std::uint32_t>(x);
      const Rgb in = ColourToRgb(c);
      const int want = RefGrey(in.r, in.g, in.b);
      ASSERT_EQ(row[x * 3], want) << int(in.r) << "," << int(in.g) << "," << int(in.b);
      ASSERT_EQ(row[x * 3 + 1], want);
      ASSERT_EQ(row[x * 3 + 2], want);
      // The scalar form serves CPUs without wide vectors and the ends of pictures.
      ASSERT_EQ(GreyOf(in), want);
    }
  }
}

TEST(EffectsExactness, BlendMatchesTheArithmeticShiftForEveryAlphaSourceAndDestination) {
  Bitmap source(256, 256), back(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      // s along x, d along y in red; reversed in green; mixed in blue.
      const auto s = static_cast<std::uint8_t>(x), d = static_cast<std::uint8_t>(y);
      source.SetPixel(x, y, Rgb{s, d, static_cast<std::uint8_t>(s ^ d)});
    }
  for (int a = 0; a < 256; ++a) {
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x)
        back.SetPixel(x, y, Rgb{static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x),
                                static_cast<std::uint8_t>(x + y)});
    BlendAlpha(back, source, static_cast<std::uint8_t>(a));
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        const Rgb got = back.Pixel(x, y);
        ASSERT_EQ(got.r, RefBlend(a, x, y)) << a << " " << x << " " << y;
        ASSERT_EQ(got.g, RefBlend(a, y, x));
        ASSERT_EQ(got.b, RefBlend(a, (x ^ y), (x + y) & 0xFF));
        ASSERT_EQ(BlendChannel(static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x),
                               static_cast<std::uint8_t>(a)),
                  got.r);
      }
  }
}

TEST(EffectsExactness, FadeStepsMatchStepTowardForEveryValueAndTarget) {
  for (int v = 0; v < 256; ++v)
    for (int t = 0; t < 256; ++t)
      ASSERT_EQ(StepToward(static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(t)),
                RefStepToward(v, t));

  // Towards a picture: value along x, target along y.
  Bitmap picture(256, 256), target(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const auto v = static_cast<std::uint8_t>(x), t = static_cast<std::uint8_t>(y);
      picture.SetPixel(x, y, Rgb{v, t, static_cast<std::uint8_t>(255 - v)});
      target.SetPixel(x, y, Rgb{t, v, t});
    }
  FadeStepToPicture(picture, target);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const Rgb got = picture.Pixel(x, y);
      ASSERT_EQ(got.r, RefStepToward(x, y));
      ASSERT_EQ(got.g, RefStepToward(y, x));
      ASSERT_EQ(got.b, RefStepToward(255 - x, y));
    }

  // Towards a colour: every value against every target, one target per call.
  for (int t = 0; t < 256; ++t) {
    Bitmap row(256, 1);
    for (int v = 0; v < 256; ++v)
      row.SetPixel(v, 0, Rgb{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(255 - v),
                             static_cast<std::uint8_t>(v)});
    const auto tt = static_cast<std::uint8_t>(t);
    FadeStepToColour(row, Rgb{tt, static_cast<std::uint8_t>(255 - t), 0});
    for (int v = 0; v < 256; ++v) {
      const Rgb got = row.Pixel(v, 0);
      ASSERT_EQ(got.r, RefStepToward(v, t));
      ASSERT_EQ(got.g, RefStepToward(255 - v, 255 - t));
      ASSERT_EQ(got.b, RefStepToward(v, 0));
    }
  }
}

struct KernelCase {
  const char* name;
  Kernel3x3 kernel;
};

class ConvolveExactness : public ::testing::TestWithParam<KernelCase> {};

// Random pictures reach every sum the kernels can form; the sizes cover single rows and columns,
// where one pixel is its own border on several sides.
TEST_P(ConvolveExactness, MatchesTheDefinitionOnRandomAndPlainPictures) {
  const Kernel3x3& k = GetParam().kernel;
  const int sizes[][2] = {{1, 1}, {1, 7}, {9, 1}, {2, 2}, {5, 3}, {470, 220}, {33, 65}};
  unsigned seed = 1;
  for (const auto& s : sizes) {
    const Bitmap in = RandomPicture(s[0], s[1], seed++);
    Bitmap got = in;
    Convolve3x3(got, k);
    ASSERT_TRUE(test::SamePixels(got, RefConvolve(in, k))) << s[0] << "x" << s[1];
  }
  for (int v = 0; v < 256; ++v) {
    const auto c = static_cast<std::uint8_t>(v);
    const Bitmap in = test::Plain(4, 3, Rgb{c, static_cast<std::uint8_t>(255 - v), c});
    Bitmap got = in;
    Convolve3x3(got, k);
    ASSERT_TRUE(test::SamePixels(got, RefConvolve(in, k))) << "plain " << v;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kernels, ConvolveExactness,
    ::testing::Values(KernelCase{"blur", kBlurKernel}, KernelCase{"emboss", kEmbossKernel},
                      KernelCase{"sharpen", {{0, -1, 0, -1, 5, -1, 0, -1, 0}, 1, 0}},
                      KernelCase{"edgeThirds", {{1, 2, 1, 0, 0, 0, -1, -2, -1}, 3, 64}},
                      KernelCase{"negativeDivisor", {{1, 1, 1, 1, 1, 1, 1, 1, 1}, -4, 200}},
                      KernelCase{"zeroDivisor", {{0, 0, 0, 0, 1, 0, 0, 0, -1}, 0, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace mvx
