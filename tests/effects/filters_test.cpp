// Golden pictures of the filters and the blend: small pictures with the exact pixels expected.
#include <gtest/gtest.h>

#include <cstdint>

#include "pictures.h"
#include "screen/quepefeitos.h"

namespace mvx {
namespace {

using test::Plain;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

Rgb Grey(std::uint8_t v) { return Rgb{v, v, v}; }

struct FilterCase {
  const char* name;
  Rgb filter;
  Rgb before;
  Rgb after;
};

class ColorFilterCases : public ::testing::TestWithParam<FilterCase> {};

TEST_P(ColorFilterCases, TurnsThePixelIntoTheExpectedOne) {
  const FilterCase& c = GetParam();
  Bitmap picture = Plain(3, 2, c.before);
  ColorFilter(picture, c.filter);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(picture.Pixel(x, y), c.after) << x << "," << y;
}

// The expectations grow each channel in proportion to its filter value and cap it at 255. A filter
// of 128 turns 100 into 150. A filter of 255 doubles the channel, so 127 becomes 254 and 128,
// which would be 256, stays 255. A filter of 1 adds a share to 254 that truncates to zero.
INSTANTIATE_TEST_SUITE_P(
    Filtro, ColorFilterCases,
    ::testing::Values(
        // filtro $000080: only red moves, by half.
        FilterCase{"red128", {128, 0, 0}, {100, 100, 100}, {150, 100, 100}},
        FilterCase{"tiny254", {1, 1, 1}, {254, 254, 254}, {254, 254, 254}},
        FilterCase{"tiny255", {1, 1, 1}, {255, 255, 255}, {255, 255, 255}},
        FilterCase{"perChannel", {255, 128, 0}, {100, 100, 100}, {200, 150, 100}},
        // brilho b is the filter (b, b, b).
        FilterCase{"brilho0", {0, 0, 0}, {17, 130, 255}, {17, 130, 255}},
        FilterCase{"brilho255", {255, 255, 255}, {100, 127, 128}, {200, 254, 255}},
        FilterCase{"brilho255Black", {255, 255, 255}, {0, 0, 0}, {0, 0, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

// Neighbours outside the picture count as zero while the divisor stays nine. A corner sees four
// pixels of 100, so 400 / 9 truncates to 44; an edge pixel sees six, so 600 / 9 gives 66.
TEST(Blur, PlainPictureKeepsItsInsideAndDarkensTheBorder) {
  Bitmap picture = Plain(5, 4, Grey(100));
  Convolve3x3(picture, kBlurKernel);
  const std::uint8_t corner = 400 / 9, edge = 600 / 9;  // 44 and 66
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) {
      const bool xEdge = x == 0 || x == 4, yEdge = y == 0 || y == 3;
      const std::uint8_t want = xEdge && yEdge ? corner : xEdge || yEdge ? edge : 100;
      EXPECT_EQ(picture.Pixel(x, y), Grey(want)) << x << "," << y;
    }
}

TEST(Blur, ReadsTheOriginalNeighboursNotTheBlurredOnes) {
  // One bright pixel spreads to all eight neighbours with the same weight.
  Bitmap picture = Plain(5, 5, kBlack);
  picture.SetPixel(2, 2, Rgb{225, 90, 9});
  // Dividing 225, 90 and 9 by nine gives 25, 10 and 1. If the pass read neighbours it had already
  // blurred, pixels visited later would pick up a second share and differ.
  Convolve3x3(picture, kBlurKernel);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      const bool near = x >= 1 && x <= 3 && y >= 1 && y <= 3;
      EXPECT_EQ(picture.Pixel(x, y), (near ? Rgb{25, 10, 1} : kBlack)) << x << "," << y;
    }
}

TEST(Emboss, PlainPictureIsMidGreyInsideAndUnbalancedAtTheBorder) {
  Bitmap picture = Plain(4, 3, Grey(100));
  // Inside a plain picture the weights cancel and only the offset of 128 is left. A corner with
  // only positive neighbours saturates to 255, and one with only negative neighbours to 0.
  Convolve3x3(picture, kEmbossKernel);
  // Rows y, columns x. Along the top and left edges the missing neighbours are negative ones,
  // along the bottom and right edges positive ones; the top-right and bottom-left corners lose
  // one of each.
  const std::uint8_t want[3][4] = {{255, 255, 255, 128},
                                   {255, 128, 128, 0},
                                   {128, 0, 0, 0}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(picture.Pixel(x, y), Grey(want[y][x])) << x << "," << y;
}

TEST(Emboss, LightsEdgesFacingTheTopLeft) {
  // A vertical step from dark to light: the light side's first column gets the positive weights.
  Bitmap picture(6, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x) picture.SetPixel(x, y, Grey(x < 3 ? 10 : 60));
  Convolve3x3(picture, kEmbossKernel);
  // In row 1 the upper and lower weights cancel on vertical stripes, so each pixel is 128 plus
  // twice its right column minus twice its left, and a missing column adds nothing. So x = 2 gives
  // 128 + 2·(60 − 10) = 228, x = 0 gives 128 + 2·10 = 148 and x = 5 gives 128 − 2·60 = 8.
  const std::uint8_t want[6] = {148, 128, 228, 228, 128, 8};
  for (int x = 0; x < 6; ++x) EXPECT_EQ(picture.Pixel(x, 1), Grey(want[x])) << x;
}

TEST(GreyScale, WeightsTheChannelsAndKeepsGreys) {
  struct Case {
    Rgb in;
    std::uint8_t want;
  };
  // The three single-channel answers sum to 254 while white gives 255, so the weighted sum is
  // truncated once, not channel by channel. The case 10, 20, 30 landing on 18 shows the sum is
  // truncated rather than rounded.
  const Case cases[] = {{{255, 0, 0}, 54},    {{0, 255, 0}, 182},   {{0, 0, 255}, 18},
                        {kWhite, 255},        {{1, 1, 1}, 1},       {{200, 200, 200}, 200},
                        {{10, 20, 30}, 18},   {{0, 0, 0}, 0}};
  Bitmap picture(8, 1);
  for (int x = 0; x < 8; ++x) picture.SetPixel(x, 0, cases[x].in);
  GreyScale(picture);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(picture.Pixel(x, 0), Grey(cases[x].want)) << x;
}

TEST(Scanline, PaintsEvenRowsUpToTheLast) {
  const Rgb c{1, 2, 3};
  Bitmap picture = test::Labelled(3, 5, 9);
  // With five rows the even rows are 0, 2 and 4, so the last row is painted too, and the odd rows
  // keep their labels.
  Scanline(picture, c);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(picture.Pixel(x, y), y % 2 == 0 ? c : test::Label(x, y, 9)) << x << "," << y;
}

TEST(Mirror, SwapsRowsOrColumns) {
  Bitmap vert = test::Labelled(2, 3, 0), horz = test::Labelled(3, 2, 0);
  Mirror(vert, MirrorAxis::kVert);
  Mirror(horz, MirrorAxis::kHorz);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(vert.Pixel(x, y), test::Label(x, 2 - y, 0));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(horz.Pixel(x, y), test::Label(2 - x, y, 0));
}

TEST(Mirror, TwiceRestoresOddAndEvenSizes) {
  for (const auto axis : {MirrorAxis::kVert, MirrorAxis::kHorz})
    for (const auto& size : {std::pair{1, 1}, std::pair{7, 5}, std::pair{6, 4}}) {
      const Bitmap original = test::RandomPicture(size.first, size.second, 5);
      Bitmap picture = original;
      Mirror(picture, axis);
      // A 1 x 1 picture is its own mirror, so only wider sizes must differ after one flip. The 7 x
      // 5 size has a middle row and column that stay put, while 6 x 4 has none.
      if (size.first > 1) {
        EXPECT_FALSE(test::SamePixels(picture, original));
      }
      Mirror(picture, axis);
      EXPECT_TRUE(test::SamePixels(picture, original));
    }
}

struct BlendCase {
  std::uint8_t alpha;
  Rgb source, back, want;
};

TEST(BlendAlpha, WeighsTheSourceByAlphaOver256) {
  // The cases fit (source·alpha + back·(256 − alpha)) / 256, truncated. Alpha 128 gives 127.5, so
  // 127. Alpha 255 still leaves one part in 256 of the back, so white over black gives 254, never
  // 255.
  const BlendCase cases[] = {
      {128, kWhite, kBlack, Grey(127)}, {128, kBlack, kWhite, Grey(127)},
      {255, kWhite, kBlack, Grey(254)}, {255, kBlack, kWhite, Grey(0)},
      {0, kWhite, kBlack, kBlack},      {1, kBlack, kWhite, Grey(254)},
      {64, {200, 0, 100}, {0, 200, 100}, {50, 150, 100}}};
  for (const BlendCase& c : cases) {
    Bitmap back = Plain(2, 2, c.back);
    BlendAlpha(back, Plain(2, 2, c.source), c.alpha);
    EXPECT_EQ(back.Pixel(1, 1), c.want) << int(c.alpha);
  }
}

TEST(BlendAlpha, TouchesOnlyWhereBothPicturesExist) {
  Bitmap back = Plain(4, 3, kBlack);
  // Only the 2 x 3 overlap changes: the source's extra rows are ignored and the back's right
  // columns stay black.
  BlendAlpha(back, Plain(2, 5, kWhite), 255);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(back.Pixel(x, y), x < 2 ? Grey(254) : kBlack);

  Bitmap empty;
  BlendAlpha(empty, Plain(2, 2, kWhite), 128);
  EXPECT_TRUE(empty.Empty());
}

TEST(Filters, LeaveEmptyPicturesAlone) {
  // Every filter and both mirror axes must return on a picture with no pixels and leave it empty.
  Bitmap empty;
  ColorFilter(empty, kWhite);
  Convolve3x3(empty, kBlurKernel);
  Convolve3x3(empty, kEmbossKernel);
  GreyScale(empty);
  Scanline(empty, kWhite);
  Mirror(empty, MirrorAxis::kVert);
  Mirror(empty, MirrorAxis::kHorz);
  EXPECT_TRUE(empty.Empty());
}

}  // namespace
}  // namespace mvx
