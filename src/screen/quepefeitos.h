// The image effects of the "efeito" command (module quepefeitos): the filters and the blend as
// pixel work on the core's bitmaps, and the stepped transitions, which call back into the screen
// code through EffectSteps to show each step and let pending events run.
#pragma once

#include <array>
#include <cstdint>

#include "screen/bitmap.h"

namespace mvx {

// The screen (Tela) the transitions animate on; the scroll step counts come from its size.
inline constexpr int kEffectScreenWidth = 470;
inline constexpr int kEffectScreenHeight = 220;
// Fades move every channel by at most this much per step, and take this many steps.
inline constexpr int kFadeStepSize = 8;
inline constexpr int kFadeSteps = 32;
inline constexpr int kScrollStepSize = 8;

// A 3x3 convolution: weights[(dx + 1) * 3 + (dy + 1)] weighs the neighbour at (x + dx, y + dy).
struct Kernel3x3 {
  std::array<int, 9> weights{};
  int divisor = 1;
  int bias = 0;
};
inline constexpr Kernel3x3 kBlurKernel{{1, 1, 1, 1, 1, 1, 1, 1, 1}, 9, 0};
inline constexpr Kernel3x3 kEmbossKernel{{-1, -1, 0, -1, 0, 1, 0, 1, 1}, 1, 128};

enum class MirrorAxis { kVert, kHorz };

// ---- filters and blend: change the picture once, draw nothing --------------------------------

// Brightens each channel by its filter component: f = 0 keeps it, f = 255 doubles it (up to 255).
void ColorFilter(Bitmap& picture, Rgb filter);
// One channel of ColorFilter, computed as the effect defines it (single-precision factor and sum).
std::uint8_t ColorFilterChannel(std::uint8_t v, std::uint8_t f);

// Neighbours outside the picture are skipped; every neighbour is read as it was before the call.
void Convolve3x3(Bitmap& picture, const Kernel3x3& kernel);

// Grey by the weights 0.2125, 0.7154, 0.0721, truncated; grey pixels keep their value.
void GreyScale(Bitmap& picture);
std::uint8_t GreyOf(Rgb c);

// Paints rows 0, 2, 4, ... with the colour.
void Scanline(Bitmap& picture, Rgb colour);

// "vert" swaps top and bottom, "horz" left and right.
void Mirror(Bitmap& picture, MirrorAxis axis);

// Blends source, placed at (0, 0), over back with weight alpha/256 where both pictures exist.
void BlendAlpha(Bitmap& back, const Bitmap& source, std::uint8_t alpha);
inline constexpr std::uint8_t BlendChannel(std::uint8_t d, std::uint8_t s, std::uint8_t alpha) {
  // d + floor(a(s - d)/256) rewritten without a sign: both terms are non-negative and the sum
  // stays below 2^16.
  return static_cast<std::uint8_t>(((256 - alpha) * d + alpha * s) >> 8);
}

// One fade step of a channel: towards t by at most 8.
inline constexpr std::uint8_t StepToward(std::uint8_t v, std::uint8_t t) {
  if (v > t) return static_cast<std::uint8_t>(v - t > kFadeStepSize ? v - kFadeStepSize : t);
  if (v < t) return static_cast<std::uint8_t>(t - v > kFadeStepSize ? v + kFadeStepSize : t);
  return v;
}

// ---- transitions ------------------------------------------------------------------------------

// What the screen does between the steps of a transition. StepDelay lets pending events run and
// then waits StepDelayMs(register 39); events run then may change or resize both pictures, so
// every step takes their sizes afresh.
class EffectSteps {
 public:
  virtual ~EffectSteps() = default;
  // Draws BackBuffer onto Tela at (0, 0) at its own size, whatever the screen mode ("fadeoff").
  virtual void ShowBackBuffer() = 0;
  // RefreshScreen.
  virtual void Refresh() = 0;
  virtual void StepDelay() = 0;
};

// Milliseconds to wait after each step for the value of register 39: 0 means 20, and a negative
// value waits not at all.
int StepDelayMs(std::int32_t register39);

void FadeOff(Bitmap& back, Rgb colour, EffectSteps& steps);
void FadeOn(Bitmap& back, const Bitmap& bufferX, Rgb colour, EffectSteps& steps);
// "persiana" n: nothing unless 3 <= n <= 20.
void Persiana(Bitmap& back, const Bitmap& bufferX, int passes, EffectSteps& steps);
// The scrolls shift bufferX as they go; the step count comes from the screen size, not the
// pictures'.
void ScrollUp(Bitmap& back, Bitmap& bufferX, EffectSteps& steps,
              int screenHeight = kEffectScreenHeight);
void ScrollDown(Bitmap& back, Bitmap& bufferX, EffectSteps& steps,
                int screenHeight = kEffectScreenHeight);
// "scrolldir": bufferX comes in from the right; "scrollesq": from the left.
void ScrollDir(Bitmap& back, Bitmap& bufferX, EffectSteps& steps,
               int screenWidth = kEffectScreenWidth);
void ScrollEsq(Bitmap& back, Bitmap& bufferX, EffectSteps& steps,
               int screenWidth = kEffectScreenWidth);

// One step of each fade, exposed for the benchmarks and for callers that animate themselves.
void FadeStepToColour(Bitmap& picture, Rgb colour);
void FadeStepToPicture(Bitmap& picture, const Bitmap& target);

}  // namespace mvx
