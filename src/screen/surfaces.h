// The off-screen pictures of the game window: the composed screen picture and the pictures
// drawn over it. Created once with the game and reloaded in place.
#pragma once

#include "screen/bitmap.h"
#include "screen/screen.h"

namespace mvx {

struct Surfaces {
  static constexpr int kScreenWidth = 470;
  static constexpr int kScreenHeight = 220;

  Bitmap BackBuffer;
  Bitmap BufferX;
  Bitmap BufferY;
  Bitmap ShapeBuffer;
  Bitmap FrameBuffer;
  Bitmap HudBuffer;
  // Screen mode, view offsets, hud placement and the ViewBuffer.
  ScreenState Screen;

  // As the game window makes them: a black screen-sized back buffer and a 10 x 10 shape.
  void Create() {
    BackBuffer.Resize(kScreenWidth, kScreenHeight);
    BackBuffer.Fill(Rgb{});
    ShapeBuffer.Resize(10, 10);
    ShapeBuffer.Fill(Rgb{});
  }
};

}  // namespace mvx
