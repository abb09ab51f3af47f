// The fonts scripts set: the print font of the back buffer ("tfont=") and the font of the
// message area ("mfont="), beside the screen's own font that "display" always writes with.
#pragma once

#include "platform/text_renderer.h"

namespace mvx {

// The screen's font, which no command changes; the back buffer starts with it too.
inline FontSpec ScreenFont() { return FontSpec{}; }

// Mensag as the game window is designed: Arial bold, 12 pixels high (9 points), navy.
inline FontSpec MessageAreaFont() {
  FontSpec f;
  f.face = "Arial";
  f.points = 9;
  f.bold = true;
  f.colour = 0x800000;
  return f;
}

struct TextFonts {
  FontSpec Print = ScreenFont();
  FontSpec Message = MessageAreaFont();
};

}  // namespace mvx
