#include "platform/text/font_faces.h"

#include <array>
#include <utility>

#include "game/cp1252.h"

namespace mvx {

namespace {
// The faces the designs name and those scripts of the games use.
constexpr std::array<std::pair<const char*, const char*>, 8> kFaces{{
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
    // Small bitmap faces of the old desktop; the sans twin reads best at their sizes.
    {"Small Fonts", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    // DejaVu Sans descends from the same wide, open design as Verdana and Tahoma.
    {"Verdana", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Courier", "Liberation Mono"},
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

QFont GameFont(const FontSpec& given) {
  const std::string face = Cp1252ToUtf8(given.face);
  return GameFont(QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size())),
                  PixelHeight(given.points),
                  (given.bold ? kBold : 0u) | (given.italic ? kItalic : 0u) |
                      (given.underline ? kUnderline : 0u));
}

}  // namespace mvx
