/*
 * Converts between game text and QString, going through UTF-8 in both directions.
 */
#include "platform/qt/qt_text.h"

#include "game/cp1252.h"

namespace mvx {

QString ToQt(std::string_view gameText) { return QString::fromStdString(Cp1252ToUtf8(gameText)); }

std::string FromQt(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace mvx
