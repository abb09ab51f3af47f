// The face names of the game's designs and scripts mapped to faces installed on this desktop
// (the metric twins of fonts-liberation, DejaVu for the rest), and fonts built from them.
#pragma once

#include <QFont>
#include <QString>

#include "platform/text_renderer.h"

namespace mvx {

enum FontStyle : unsigned { kRegular = 0, kBold = 1, kItalic = 2, kUnderline = 4 };

// The installed face standing in for `face` (compared without regard to case, as the old
// desktop did); a face the table does not know is asked for by its own name.
QString InstalledFace(const QString& face);

// `pixelHeight` is the character height in pixels, as the designs give it.
QFont GameFont(const QString& face, int pixelHeight, unsigned style = kRegular);

// A font as scripts give it (face as Windows-1252 text, size in points, styles).
QFont GameFont(const FontSpec& given);

}  // namespace mvx
