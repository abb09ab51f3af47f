#include "ui/font_faces.h"

#include <array>
#include <utility>

namespace mvx {

namespace {
// Windows face names compare without regard to case.
constexpr std::array<std::pair<const char*, const char*>, 4> kFaces{{
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
    // A small bitmap face of the old desktop; the sans twin reads best at 9 pixels.
    {"Small Fonts", "Liberation Sans"},
}};
}  // namespace

QString InstalledFace(const QString& face) {
  const QString wanted = face.trimmed();
  for (const auto& [design, installed] : kFaces)
    if (wanted.compare(QLatin1String(design), Qt::CaseInsensitive) == 0)
      return QLatin1String(installed);
  return wanted;
}

QFont GameFont(const QString& face, int pixelHeight, unsigned style) {
  QFont font(InstalledFace(face));
  font.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
  font.setBold((style & kBold) != 0);
  font.setItalic((style & kItalic) != 0);
  font.setUnderline((style & kUnderline) != 0);
  return font;
}

}  // namespace mvx
