// The one crossing between game text (Windows-1252 bytes) and Qt's Unicode strings.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace mvx {

QString ToQt(std::string_view gameText);
// Characters that Windows-1252 cannot hold become '?'.
std::string FromQt(const QString& text);

}  // namespace mvx
