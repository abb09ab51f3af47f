#include "screen/quepefeitos.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace mvx {

namespace {

// ---- block moves ---------------------------------------------------------------------------

// Copies the w x h block at (sx, sy) of src to (dx, dy) of dst, leaving out every pixel that
// either picture lacks. src may be dst: overlapping blocks move as if the source were copied
// first.
void CopyBlock(const Bitmap& src, int sx, int sy, int w, int h, Bitmap& dst, int dx, int dy) {
  if (sx < 0) { w += sx; dx -= sx; sx = 0; }
  if (sy < 0) { h += sy; dy -= sy; sy = 0; }
  if (dx < 0) { w += dx; sx -= dx; dx = 0; }
  if (dy < 0) { h += dy; sy -= dy; dy = 0; }
  w = std::min({w, src.Width() - sx, dst.Width() - dx});
  h = std::min({h, src.Height() - sy, dst.Height() - dy});
  if (w <= 0 || h <= 0) return;
  const std::size_t bytes = static_cast<std::size_t>(w) * 3;
  const std::size_t srcOff = static_cast<std::size_t>(sx) * 3;
  const std::size_t dstOff = static_cast<std::size_t>(dx) * 3;
  // Within one picture a downward move must start at the bottom so no source row is overwritten
  // before it is read; memmove takes care of the overlap inside a row.
  const bool bottomUp = &src == &dst && dy > sy;
  for (int j = 0; j < h; ++j) {
    const int row = bottomUp ? h - 1 - j : j;
    std::memmove(dst.Row(dy + row) + dstOff, src.Row(sy + row) + srcOff, bytes);
  }
}

// ---- 3x3 convolutions ------------------------------------------------------------------------

// Rows of the original picture with one zero pixel on each side, and zero rows above the first
// and below the last: a skipped neighbour and a zero neighbour add the same nothing to a sum.
class PaddedRows {
 public:
  explicit PaddedRows(const Bitmap& picture)
      : picture_(picture), stride_(picture.Stride() + 6), rows_(3 * stride_, 0) {
    Load(1, 0);
    Load(2, 1);
  }
  // The padded rows y - 1, y and y + 1 of the picture as it was, while rows from y on are still
  // unwritten. Advance before writing row y.
  const std::uint8_t* Above() const { return Slot(0) + 3; }
  const std::uint8_t* Here() const { return Slot(1) + 3; }
  const std::uint8_t* Below() const { return Slot(2) + 3; }
  void Advance(int nextY) {
    first_ = (first_ + 1) % 3;
    Load(2, nextY);
  }

 private:
  std::uint8_t* Slot(int k) { return rows_.data() + ((first_ + k) % 3) * stride_; }
  const std::uint8_t* Slot(int k) const { return rows_.data() + ((first_ + k) % 3) * stride_; }
  void Load(int k, int y) {
    std::uint8_t* slot = Slot(k) + 3;
    if (y < picture_.Height())
      std::memcpy(slot, picture_.Row(y), picture_.Stride());
    else
      std::memset(slot, 0, picture_.Stride());
  }

  const Bitmap& picture_;
  std::size_t stride_;
  std::vector<std::uint8_t> rows_;
  int first_ = 0;
};

// Walks the rows so that the row function sees the original neighbourhood of each row while it
// writes the row in place.
template <typename RowFn>
void ForEachPaddedRow(Bitmap& picture, RowFn&& rowFn) {
  if (picture.Empty()) return;
  PaddedRows rows(picture);
  const std::size_t n = picture.Stride();
  for (int y = 0; y < picture.Height(); ++y) {
    if (y > 0) rows.Advance(y + 1);
    rowFn(rows.Above(), rows.Here(), rows.Below(), picture.Row(y), n);
  }
}

void BlurRow(const std::uint8_t* above, const std::uint8_t* here, const std::uint8_t* below,
             std::uint8_t* out, std::size_t n, std::uint16_t* columns) {
  // Sums of three rows first, so each output adds three column sums instead of nine pixels.
  std::uint16_t* c = columns + 3;
  for (std::ptrdiff_t i = -3; i < static_cast<std::ptrdiff_t>(n) + 3; ++i)
    c[i] = static_cast<std::uint16_t>(above[i] + here[i] + below[i]);
  for (std::size_t i = 0; i < n; ++i) {
    const auto sum = static_cast<std::uint16_t>(c[i - 3] + c[i] + c[i + 3]);
    out[i] = static_cast<std::uint8_t>(sum / 9);
  }
}

void EmbossRow(const std::uint8_t* above, const std::uint8_t* here, const std::uint8_t* below,
               std::uint8_t* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const int v = 128 - above[i - 3] - above[i] - here[i - 3] + here[i + 3] + below[i] +
                  below[i + 3];
    out[i] = static_cast<std::uint8_t>(std::clamp(v, 0, 255));
  }
}

// Any other kernel, worked out the long way in double precision as the effect defines it.
void GenericConvolveRow(const std::uint8_t* above, const std::uint8_t* here,
                        const std::uint8_t* below, std::uint8_t* out, std::size_t n,
                        const Kernel3x3& kernel) {
  const std::uint8_t* rows[3] = {above, here, below};
  for (std::size_t i = 0; i < n; ++i) {
    double sum = 0;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        sum += kernel.weights[static_cast<std::size_t>((dx + 1) * 3 + dy + 1)] *
               static_cast<double>(rows[dy + 1][static_cast<std::ptrdiff_t>(i) + dx * 3]);
    const double v = sum / kernel.divisor + kernel.bias;
    out[i] = !(v >= 0) ? 0 : v > 255 ? 255 : static_cast<std::uint8_t>(v);
  }
}

bool SameKernel(const Kernel3x3& a, const Kernel3x3& b) {
  return a.weights == b.weights && a.divisor == b.divisor && a.bias == b.bias;
}

// ---- grey ------------------------------------------------------------------------------------

// Exact truncation of (2125 r + 7154 g + 721 b) / 10000 in 16-bit arithmetic, so that vectors
// hold many pixels. The weights rounded down to 1/256 (54, 183, 18) sum to 255/256 and fall short
// of the exact ones by at most 255/256 in all, so their quotient is the exact one or one less;
// the remainder against that guess lies in [0, 20000) and is therefore exact modulo 2^16, and
// tells which.
inline std::uint8_t GreyFast(std::uint16_t r, std::uint16_t g, std::uint16_t b) {
  const auto guess = static_cast<std::uint16_t>(static_cast<std::uint16_t>(54 * r + 183 * g + 18 * b) >> 8);
  const auto remainder =
      static_cast<std::uint16_t>(2125 * r + 7154 * g + 721 * b - 10000 * guess);
  return static_cast<std::uint8_t>(guess + (remainder >= 10000 ? 1 : 0));
}

// ---- fades -----------------------------------------------------------------------------------

// StepToward without branches, in bytes: the target clamped to [v - 8, v + 8], the bounds
// saturated to 0..255.
inline std::uint8_t StepTowardFast(std::uint8_t v, std::uint8_t t) {
  const auto lo = static_cast<std::uint8_t>(v > kFadeStepSize ? v - kFadeStepSize : 0);
  const auto hi = static_cast<std::uint8_t>(v < 255 - kFadeStepSize ? v + kFadeStepSize : 255);
  return std::min(std::max(t, lo), hi);
}

void StepRowToward(std::uint8_t* row, const std::uint8_t* target, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) row[i] = StepTowardFast(row[i], target[i]);
}

}  // namespace

// ---- filters ---------------------------------------------------------------------------------

std::uint8_t ColorFilterChannel(std::uint8_t v, std::uint8_t f) {
  const float factor = static_cast<float>(f / 255.0);
  // v * factor + v is exact in double; the one rounding is to single precision.
  const float w = static_cast<float>(static_cast<double>(v) * factor + v);
  return w > 255.0f ? 255 : static_cast<std::uint8_t>(w);
}

void ColorFilter(Bitmap& picture, Rgb filter) {
  std::array<std::uint8_t, 256> red, green, blue;
  for (int v = 0; v < 256; ++v) {
    red[static_cast<std::size_t>(v)] = ColorFilterChannel(static_cast<std::uint8_t>(v), filter.r);
    green[static_cast<std::size_t>(v)] = ColorFilterChannel(static_cast<std::uint8_t>(v), filter.g);
    blue[static_cast<std::size_t>(v)] = ColorFilterChannel(static_cast<std::uint8_t>(v), filter.b);
  }
  std::uint8_t* p = picture.Data();
  const std::size_t n = picture.Stride() * static_cast<std::size_t>(picture.Height());
  for (std::size_t i = 0; i < n; i += 3) {
    p[i] = red[p[i]];
    p[i + 1] = green[p[i + 1]];
    p[i + 2] = blue[p[i + 2]];
  }
}

void Convolve3x3(Bitmap& picture, const Kernel3x3& kernel) {
  if (SameKernel(kernel, kBlurKernel)) {
    std::vector<std::uint16_t> columns(picture.Stride() + 6);
    ForEachPaddedRow(picture, [&](auto above, auto here, auto below, auto out, std::size_t n) {
      BlurRow(above, here, below, out, n, columns.data());
    });
  } else if (SameKernel(kernel, kEmbossKernel)) {
    ForEachPaddedRow(picture, EmbossRow);
  } else {
    ForEachPaddedRow(picture, [&](auto above, auto here, auto below, auto out, std::size_t n) {
      GenericConvolveRow(above, here, below, out, n, kernel);
    });
  }
}

std::uint8_t GreyOf(Rgb c) { return GreyFast(c.r, c.g, c.b); }

#if defined(__x86_64__)
namespace {

// Sixteen pixels per step. The same exact 16-bit scheme as GreyFast, with byte multiply-adds:
// the guess uses the weights rounded down to 1/128 (27, 91, 9), which fall short by less than 2,
// so the quotient is the guess plus 0, 1 or 2 and the remainder lies in [0, 30000); the sum
// modulo 2^16 is formed as 128 (17 r + 56 g + 6 b) - (51 r + 14 g + 47 b), every partial sum
// within the signed 16-bit range of the multiply-add.
__attribute__((target("avx2"))) std::size_t GreyScaleAvx2(std::uint8_t* p, std::size_t n) {
  // Per 128-bit lane: four pixels (12 bytes) in, red and green paired in the low half, blue
  // paired with zero in the high half.
  const __m256i split = _mm256_broadcastsi128_si256(
      _mm_setr_epi8(0, 1, 3, 4, 6, 7, 9, 10, 2, -1, 5, -1, 8, -1, 11, -1));
  const __m256i guess_rg = _mm256_set1_epi16(static_cast<short>(91 << 8 | 27));
  const __m256i guess_b = _mm256_set1_epi16(9);
  const __m256i high_rg = _mm256_set1_epi16(static_cast<short>(56 << 8 | 17));
  const __m256i high_b = _mm256_set1_epi16(6);
  const __m256i low_rg = _mm256_set1_epi16(static_cast<short>((-14 & 0xFF) << 8 | (-51 & 0xFF)));
  const __m256i low_b = _mm256_set1_epi16(static_cast<short>(-47 & 0xFF));
  const __m256i divisor = _mm256_set1_epi16(10000);
  const __m256i one_over = _mm256_set1_epi16(9999);
  const __m256i two_over = _mm256_set1_epi16(19999);
  // Eight greys per lane back to 24 bytes: the first 16, then the last 8.
  const __m256i spread_first = _mm256_broadcastsi128_si256(
      _mm_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5));
  const __m256i spread_last = _mm256_broadcastsi128_si256(
      _mm_setr_epi8(5, 5, 6, 6, 6, 7, 7, 7, -1, -1, -1, -1, -1, -1, -1, -1));

  std::size_t i = 0;
  // The last load of a step reads 4 bytes past its 48.
  for (; i + 52 <= n; i += 48) {
    std::uint8_t* q = p + i;
    const __m256i x = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(q + 24),
                                          reinterpret_cast<const __m128i*>(q));
    const __m256i y = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(q + 36),
                                          reinterpret_cast<const __m128i*>(q + 12));
    const __m256i xs = _mm256_shuffle_epi8(x, split);
    const __m256i ys = _mm256_shuffle_epi8(y, split);
    const __m256i rg = _mm256_unpacklo_epi64(xs, ys);
    const __m256i b = _mm256_unpackhi_epi64(xs, ys);

    const __m256i guess = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_maddubs_epi16(rg, guess_rg), _mm256_maddubs_epi16(b, guess_b)), 7);
    const __m256i high =
        _mm256_add_epi16(_mm256_maddubs_epi16(rg, high_rg), _mm256_maddubs_epi16(b, high_b));
    const __m256i low =
        _mm256_add_epi16(_mm256_maddubs_epi16(rg, low_rg), _mm256_maddubs_epi16(b, low_b));
    const __m256i sum = _mm256_add_epi16(_mm256_slli_epi16(high, 7), low);
    const __m256i remainder = _mm256_sub_epi16(sum, _mm256_mullo_epi16(guess, divisor));
    __m256i grey = _mm256_sub_epi16(guess, _mm256_cmpgt_epi16(remainder, one_over));
    grey = _mm256_sub_epi16(grey, _mm256_cmpgt_epi16(remainder, two_over));

    const __m256i bytes = _mm256_packus_epi16(grey, grey);
    const __m256i first = _mm256_shuffle_epi8(bytes, spread_first);
    const __m256i last = _mm256_shuffle_epi8(bytes, spread_last);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(q), _mm256_castsi256_si128(first));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(q + 16), _mm256_castsi256_si128(last));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(q + 24), _mm256_extracti128_si256(first, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(q + 40), _mm256_extracti128_si256(last, 1));
  }
  return i;
}

}  // namespace
#endif

void GreyScale(Bitmap& picture) {
  std::uint8_t* p = picture.Data();
  const std::size_t n = picture.Stride() * static_cast<std::size_t>(picture.Height());
  std::size_t i = 0;
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) i = GreyScaleAvx2(p, n);
#endif
  for (; i < n; i += 3) {
    const std::uint8_t g = GreyFast(p[i], p[i + 1], p[i + 2]);
    p[i] = p[i + 1] = p[i + 2] = g;
  }
}

void Scanline(Bitmap& picture, Rgb colour) {
  if (picture.Empty()) return;
  Bitmap line(picture.Width(), 1);
  line.Fill(colour);
  for (int y = 0; y < picture.Height(); y += 2)
    std::memcpy(picture.Row(y), line.Row(0), picture.Stride());
}

void Mirror(Bitmap& picture, MirrorAxis axis) {
  const int w = picture.Width(), h = picture.Height();
  if (axis == MirrorAxis::kVert) {
    for (int j = 0; j <= (h - 1) / 2; ++j)
      std::swap_ranges(picture.Row(j), picture.Row(j) + picture.Stride(), picture.Row(h - 1 - j));
    return;
  }
  for (int y = 0; y < h; ++y) {
    std::uint8_t* row = picture.Row(y);
    for (int j = 0; j <= (w - 1) / 2; ++j)
      std::swap_ranges(row + j * 3, row + j * 3 + 3, row + (w - 1 - j) * 3);
  }
}

__attribute__((target_clones("avx2", "default"))) void BlendAlpha(Bitmap& back,
                                                                 const Bitmap& source,
                                                                 std::uint8_t alpha) {
  const int w = std::min(back.Width(), source.Width());
  const int h = std::min(back.Height(), source.Height());
  if (w <= 0) return;
  const std::size_t n = static_cast<std::size_t>(w) * 3;
  const auto a = static_cast<std::uint16_t>(alpha);
  const auto keep = static_cast<std::uint16_t>(256 - alpha);
  for (int y = 0; y < h; ++y) {
    std::uint8_t* d = back.Row(y);
    const std::uint8_t* s = source.Row(y);
    for (std::size_t i = 0; i < n; ++i)
      d[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(keep * d[i] + a * s[i]) >> 8);
  }
}

// ---- transitions -----------------------------------------------------------------------------

int StepDelayMs(std::int32_t register39) {
  if (register39 == 0) return 20;
  return register39 < 0 ? 0 : register39;
}

void FadeStepToColour(Bitmap& picture, Rgb colour) {
  if (picture.Empty()) return;
  Bitmap target(picture.Width(), 1);
  target.Fill(colour);
  for (int y = 0; y < picture.Height(); ++y)
    StepRowToward(picture.Row(y), target.Row(0), picture.Stride());
}

void FadeStepToPicture(Bitmap& picture, const Bitmap& target) {
  const int w = std::min(picture.Width(), target.Width());
  const int h = std::min(picture.Height(), target.Height());
  if (w <= 0) return;
  for (int y = 0; y < h; ++y)
    StepRowToward(picture.Row(y), target.Row(y), static_cast<std::size_t>(w) * 3);
}

void FadeOff(Bitmap& back, Rgb colour, EffectSteps& steps) {
  for (int step = 0; step < kFadeSteps; ++step) {
    FadeStepToColour(back, colour);
    steps.ShowBackBuffer();
    steps.StepDelay();
  }
}

void FadeOn(Bitmap& back, const Bitmap& bufferX, Rgb colour, EffectSteps& steps) {
  back.Fill(colour);
  steps.StepDelay();
  for (int step = 0; step < kFadeSteps; ++step) {
    FadeStepToPicture(back, bufferX);
    steps.Refresh();
    steps.StepDelay();
  }
}

void Persiana(Bitmap& back, const Bitmap& bufferX, int passes, EffectSteps& steps) {
  if (passes < 3 || passes > 20) return;
  for (int pass = 0; pass < passes; ++pass) {
    const int rows = back.Height() / passes;
    for (int k = 0; k < rows; ++k) {
      const int y = pass + passes * k;
      CopyBlock(bufferX, 0, y, back.Width(), 1, back, 0, y);
    }
    steps.Refresh();
    steps.StepDelay();
  }
}

void ScrollUp(Bitmap& back, Bitmap& bufferX, EffectSteps& steps, int screenHeight) {
  const int count = screenHeight / kScrollStepSize;
  constexpr int s = kScrollStepSize;
  for (int step = 0; step < count; ++step) {
    const int w = back.Width(), h = back.Height();
    CopyBlock(back, 0, s, w, h - s, back, 0, 0);
    CopyBlock(bufferX, 0, 0, w, s, back, 0, h - s);
    CopyBlock(bufferX, 0, s, bufferX.Width(), h - s, bufferX, 0, 0);
    steps.Refresh();
    steps.StepDelay();
  }
}

void ScrollDown(Bitmap& back, Bitmap& bufferX, EffectSteps& steps, int screenHeight) {
  const int count = screenHeight / kScrollStepSize;
  constexpr int s = kScrollStepSize;
  for (int step = 0; step < count; ++step) {
    const int w = back.Width(), h = back.Height();
    CopyBlock(back, 0, 0, w, h - s, back, 0, s);
    CopyBlock(bufferX, 0, h - s, w, s, back, 0, 0);
    CopyBlock(bufferX, 0, 0, bufferX.Width(), h - s, bufferX, 0, s);
    steps.Refresh();
    steps.StepDelay();
  }
}

void ScrollDir(Bitmap& back, Bitmap& bufferX, EffectSteps& steps, int screenWidth) {
  const int count = screenWidth / kScrollStepSize;
  constexpr int s = kScrollStepSize;
  for (int step = 0; step < count; ++step) {
    const int w = back.Width(), h = back.Height();
    CopyBlock(back, s, 0, w - s, h, back, 0, 0);
    CopyBlock(bufferX, 0, 0, s, h, back, w - s, 0);
    CopyBlock(bufferX, s, 0, w - s, bufferX.Height(), bufferX, 0, 0);
    steps.Refresh();
    steps.StepDelay();
  }
}

void ScrollEsq(Bitmap& back, Bitmap& bufferX, EffectSteps& steps, int screenWidth) {
  const int count = screenWidth / kScrollStepSize;
  constexpr int s = kScrollStepSize;
  for (int step = 0; step < count; ++step) {
    const int w = back.Width(), h = back.Height();
    CopyBlock(back, 0, 0, w - s, h, back, s, 0);
    CopyBlock(bufferX, w - s, 0, s, h, back, 0, 0);
    CopyBlock(bufferX, 0, 0, w - s, bufferX.Height(), bufferX, s, 0);
    steps.Refresh();
    steps.StepDelay();
  }
}

}  // namespace mvx
