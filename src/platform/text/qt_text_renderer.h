// The text renderer of both hosts: QPainter on the core's bitmap rows, with the game's face
// table and crisp, unsmoothed letters as the old desktop drew them.
#pragma once

#include "platform/text_renderer.h"

namespace mvx {

class QtTextRenderer : public TextRenderer {
 public:
  // Fonts need a GUI application: without one (the mvx tool) the first text drawn starts an
  // offscreen one for the rest of the program.
  void DrawText(Bitmap& target, int x, int y, const std::string& text, const FontSpec& font,
                std::uint32_t colour) override;
};

}  // namespace mvx
