// Small pictures for the effect tests: plain, random and labelled ones whose every pixel tells
// where it came from, and a step recorder standing in for the screen.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "screen/bitmap.h"
#include "screen/quepefeitos.h"

namespace mvx::test {

inline Bitmap Plain(int w, int h, Rgb c) {
  Bitmap b(w, h);
  b.Fill(c);
  return b;
}

inline Bitmap RandomPicture(int w, int h, unsigned seed) {
  Bitmap b(w, h);
  std::mt19937 gen(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  for (std::size_t i = 0; i < b.Stride() * static_cast<std::size_t>(h); ++i)
    b.Data()[i] = static_cast<std::uint8_t>(byte(gen));
  return b;
}

// Pixel (x, y) holds (x mod 256, y, tag + x div 256): distinct for pictures up to 512 x 256.
inline Rgb Label(int x, int y, std::uint8_t tag) {
  return Rgb{static_cast<std::uint8_t>(x & 0xFF), static_cast<std::uint8_t>(y),
             static_cast<std::uint8_t>(tag + (x >> 8))};
}
inline Bitmap Labelled(int w, int h, std::uint8_t tag) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, Label(x, y, tag));
  return b;
}

inline bool SamePixels(const Bitmap& a, const Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    if (!std::equal(a.Row(y), a.Row(y) + a.Stride(), b.Row(y))) return false;
  return true;
}

// Logs the screen's part of a transition: S = BackBuffer shown, R = refresh, D = step delay.
class RecordingSteps : public EffectSteps {
 public:
  void ShowBackBuffer() override { log += 'S'; }
  void Refresh() override { log += 'R'; }
  void StepDelay() override {
    log += 'D';
    if (onDelay) onDelay();
  }
  std::string log;
  std::function<void()> onDelay;  // stands for an event handled during the delay
};

inline std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

}  // namespace mvx::test
