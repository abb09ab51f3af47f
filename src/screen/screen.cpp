/*
 * Moves pixels from the composed back buffer to the visible screen. CopyRows clips a rectangle
 * against both pictures in 64-bit arithmetic, then either blackens or leaves the target pixels
 * that have no source. DrawTransparent scales by nearest neighbour and skips clFuchsia pixels.
 * RefreshScreen picks a path by screen mode: mode 0 draws the hud onto BackBuffer and copies it to
 * Tela, while modes 1 and 2 first assemble ViewBuffer at the view offset, and mode 2 wraps
 * horizontally. ScreenEffectSteps forwards the transition hooks to these functions for its game.
 */
#include "screen/screen.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "game/game.h"
#include "screen/image_sources.h"
#include "screen/surfaces.h"

namespace mvx {

namespace {

constexpr int kW = Surfaces::kScreenWidth;
constexpr int kH = Surfaces::kScreenHeight;

bool IsFuchsia(const std::uint8_t* p) {
  return p[0] == kFuchsia.r && p[1] == kFuchsia.g && p[2] == kFuchsia.b;
}

// Scripts may give any 32-bit numbers: the arithmetic of the rectangles is done in 64 bits and
// only the clipped results come back to int.
using i64 = std::int64_t;

void CopyRows(Bitmap& target, int destX, int destY, const Bitmap& source, int srcX, int srcY,
              int w, int h, bool blackOutside) {
  if (w <= 0 || h <= 0) return;
  const i64 tx0 = std::max<i64>(destX, 0);
  const i64 tx1 = std::min<i64>(i64{destX} + w, target.Width());
  const i64 ty0 = std::max<i64>(destY, 0);
  const i64 ty1 = std::min<i64>(i64{destY} + h, target.Height());
  if (tx0 >= tx1 || ty0 >= ty1) return;
  // The target columns whose source column lies inside the source picture.
  const i64 shift = i64{srcX} - destX;
  // Target columns [a, b) map to source columns inside the source picture. For example, with destX
  // 0, srcX -5, source width 10 and target width 470: shift is -5, a is 5 and b is 15, so target
  // columns 5 to 14 take source columns 0 to 9.
  const i64 a = std::clamp<i64>(-shift, tx0, tx1);
  const i64 b = std::clamp<i64>(source.Width() - shift, a, tx1);
  for (i64 ty = ty0; ty < ty1; ++ty) {
    std::uint8_t* row = target.Row(static_cast<int>(ty));
    const i64 sy = ty - destY + srcY;
    // A source row outside the picture, or no usable columns, leaves the whole clipped row either
    // black or untouched.
    if (sy < 0 || sy >= source.Height() || a == b) {
      if (blackOutside) std::memset(row + tx0 * 3, 0, static_cast<std::size_t>(tx1 - tx0) * 3);
      continue;
    }
    if (blackOutside) {
      std::memset(row + tx0 * 3, 0, static_cast<std::size_t>(a - tx0) * 3);
      std::memset(row + b * 3, 0, static_cast<std::size_t>(tx1 - b) * 3);
    }
    // memmove: a bitmap may be copied onto itself.
    std::memmove(row + a * 3, source.Row(static_cast<int>(sy)) + (a + shift) * 3,
                 static_cast<std::size_t>(b - a) * 3);
  }
}

}  // namespace

void DrawTransparent(Bitmap& target, const Bitmap& source, int destX, int destY, int srcX,
                     int srcY, int srcW, int srcH, int destW, int destH) {
  if (srcW <= 0 || srcH <= 0 || destW <= 0 || destH <= 0) return;
  const i64 tx0 = std::max<i64>(destX, 0);
  const i64 tx1 = std::min<i64>(i64{destX} + destW, target.Width());
  const i64 ty0 = std::max<i64>(destY, 0);
  const i64 ty1 = std::min<i64>(i64{destY} + destH, target.Height());
  if (tx0 >= tx1 || ty0 >= ty1) return;

  // Source column of every target column, -1 where it falls outside the source picture.
  std::vector<int> columns(static_cast<std::size_t>(tx1 - tx0));
  for (i64 tx = tx0; tx < tx1; ++tx) {
    // tx is never left of destX, so the division floors. For example, srcW 10, destW 20 and tx -
    // destX = 3 give source column srcX + 1.
    const i64 sx = srcX + (tx - destX) * srcW / destW;
    columns[static_cast<std::size_t>(tx - tx0)] =
        sx >= 0 && sx < source.Width() ? static_cast<int>(sx) : -1;
  }
  for (i64 ty = ty0; ty < ty1; ++ty) {
    const i64 sy = srcY + (ty - destY) * srcH / destH;
    if (sy < 0 || sy >= source.Height()) continue;
    const std::uint8_t* from = source.Row(static_cast<int>(sy));
    std::uint8_t* to = target.Row(static_cast<int>(ty)) + tx0 * 3;
    for (const int sx : columns) {
      if (sx >= 0) {
        const std::uint8_t* p = from + static_cast<std::size_t>(sx) * 3;
        if (!IsFuchsia(p)) {
          to[0] = p[0];
          to[1] = p[1];
          to[2] = p[2];
        }
      }
      // The target pointer advances on every column, even skipped ones, so it stays aligned with
      // columns.
      to += 3;
    }
  }
}

void CopyRectOrBlack(Bitmap& target, int destX, int destY, const Bitmap& source, int srcX,
                     int srcY, int w, int h) {
  CopyRows(target, destX, destY, source, srcX, srcY, w, h, true);
}

void CopyRect(Bitmap& target, int destX, int destY, const Bitmap& source, int srcX, int srcY,
              int w, int h) {
  CopyRows(target, destX, destY, source, srcX, srcY, w, h, false);
}

void ResetView(Game& game) {
  ScreenState& screen = game.GetSurfaces().Screen;
  screen.ViewX = 0;
  screen.ViewY = 0;
}

void SetScreenMode(Game& game, int mode) {
  ResetView(game);
  // ResetView has already run, so an out-of-range mode still moves the view back to (0, 0).
  if (mode < 0 || mode > 2) return;
  ScreenState& screen = game.GetSurfaces().Screen;
  // The buffer is made only when leaving mode 0, so a switch between modes 1 and 2 keeps its
  // contents.
  if (mode != 0 && screen.Mode == 0) {
    screen.ViewBuffer.Resize(kW, kH);
    screen.ViewBuffer.Fill(Rgb{});
  } else if (mode == 0 && screen.Mode != 0) {
    screen.ViewBuffer = Bitmap();
  }
  screen.Mode = mode;
}

void RefreshScreen(Game& game) {
  Surfaces& s = game.GetSurfaces();
  ScreenState& screen = s.Screen;
  Bitmap& back = s.BackBuffer;
  Bitmap& tela = game.MutableView().Tela;
  GameState& state = game.State();

  if (screen.Mode == 0) {
    const bool hud = state.HudOn;
    if (hud) {
      const Bitmap& h = s.HudBuffer;
      DrawTransparent(back, h, screen.HudX, screen.HudY, 0, 0, h.Width(), h.Height(), h.Width(),
                      h.Height());
    }
    // A back buffer smaller than the screen leaves black where it does not reach.
    CopyRectOrBlack(tela, 0, 0, back, 0, 0, kW, kH);
    game.ViewChanged(ViewPart::Screen);
    // The hud and everything drawn since the picture was loaded go: the next refresh starts
    // from the plain screen picture.
    if (hud && screen.HudRestore && !state.ScreenPicture.empty())
      LoadScreenImage(game, std::string(state.ScreenPicture));
    return;
  }

  Bitmap& view = screen.ViewBuffer;
  // The view is brought back to screen size if anything changed it, so the copies below always
  // fill exactly kW x kH.
  if (view.Width() != kW || view.Height() != kH) view.Resize(kW, kH);
  if (screen.Mode == 1) {
    CopyRectOrBlack(view, 0, 0, back, screen.ViewX, screen.ViewY, kW, kH);
  } else {
    const i64 tail = i64{back.Width()} - screen.ViewX;
    if (tail > kW) {
      CopyRectOrBlack(view, 0, 0, back, screen.ViewX, 0, kW, kH);
    } else {
      // The strip runs off the right edge and goes on at column 0. Whatever the offset, the
      // two copies cover the whole view between them.
      const int t = static_cast<int>(std::max<i64>(tail, -kW));
      // For example, with back width 600 and ViewX 300, tail is 300: view columns 0 to 299 take
      // back columns 300 to 599, and columns 300 to 469 take back columns 0 to 169. The clamp to
      // -kW keeps kW - t within int when ViewX lies far past the edge.
      CopyRectOrBlack(view, 0, 0, back, screen.ViewX, 0, t, kH);
      CopyRectOrBlack(view, t, 0, back, 0, 0, kW - t, kH);
    }
  }
  CopyRectOrBlack(tela, 0, 0, view, 0, 0, kW, kH);
  game.ViewChanged(ViewPart::Screen);
}

void ShowBackBuffer(Game& game) {
  const Bitmap& back = game.GetSurfaces().BackBuffer;
  // CopyRect does not blacken, so Tela keeps its old pixels wherever the back buffer does not
  // reach.
  CopyRect(game.MutableView().Tela, 0, 0, back, 0, 0, back.Width(), back.Height());
  game.ViewChanged(ViewPart::Screen);
}

void ScreenEffectSteps::ShowBackBuffer() { mvx::ShowBackBuffer(game_); }

void ScreenEffectSteps::Refresh() { RefreshScreen(game_); }

void ScreenEffectSteps::StepDelay() {
  // Events run before the wait, so each shown step is followed by one pass of pending events.
  game_.ProcessPendingEvents();
  const int ms = StepDelayMs(game_.State().Registers[39]);
  EventPump* events = game_.GetHost().events;
  // There is no sleep for a negative register value or when no event pump exists.
  if (ms > 0 && events) events->SleepMs(ms);
}

}  // namespace mvx
