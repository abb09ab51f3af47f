// Host interface: drawing text onto the core's pictures with the platform's fonts.
#pragma once

#include <cstdint>
#include <string>

namespace mvx {

class Bitmap;

// A font as scripts give it: a face name as the game's authors wrote it ("arial", "verdana",
// "Courier New", "Small Fonts" ...), a size in points, styles and a colour ($00BBGGRR).
struct FontSpec {
  std::string face = "arial";
  int points = 8;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::uint32_t colour = 0;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The character height in pixels of a font of `points` on the 96-dpi screens the games were
// made for (9 points are 12 pixels). At least 1, and capped far beyond any screen.
inline int PixelHeight(int points) {
  const long long p = points < 0 ? -static_cast<long long>(points) : points;
  const long long px = (p * 96 + 36) / 72;
  return px < 1 ? 1 : px > 1000 ? 1000 : static_cast<int>(px);
}

class TextRenderer {
 public:
  virtual ~TextRenderer() = default;
  // Draws Windows-1252 text with its top-left corner at (x, y), changing only the pixels of the
  // letters (transparent background), in `colour` rather than the font's own when given.
  virtual void DrawText(Bitmap& target, int x, int y, const std::string& text,
                        const FontSpec& font, std::uint32_t colour) = 0;
};

}  // namespace mvx
