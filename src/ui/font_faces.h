// The face names of the game's designs and scripts, mapped to faces installed on this desktop
// (the metric twins of fonts-liberation), and fonts built from them by pixel height.
#pragma once

#include <QFont>
#include <QString>

namespace mvx {

enum FontStyle : unsigned { kRegular = 0, kBold = 1, kItalic = 2, kUnderline = 4 };

// The installed face standing in for `face`; a face the table does not know is asked for by
// its own name.
QString InstalledFace(const QString& face);

// `pixelHeight` is the character height in pixels, as the designs give it.
QFont GameFont(const QString& face, int pixelHeight, unsigned style = kRegular);

}  // namespace mvx
