/*
 * Guards and encodes file names bound for the content server: whether a name may be fetched, and
 * the address it is fetched from.
 */
#include "online/content_names.h"

namespace mvx {

bool IsSafeContentName(std::string_view name) {
  if (name.empty()) return false;
  if (name.front() == '/' || name.front() == '\\') return false;
  if (name.size() >= 2 && name[1] == ':') return false;
  std::size_t start = 0;
  // Splits on both separators; `<=` lets a trailing separator yield a last empty component, and
  // start passing the size ends the loop. Example: "a/../b" yields "a", then "..", and is refused.
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string ContentUrl(std::string_view base, std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url(base);
  url.reserve(base.size() + name.size() * 3);
  for (const char ch : name) {
    const auto b = static_cast<unsigned char>(ch);
    const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                       b == '-' || b == '.' || b == '_' || b == '~' || b == '/';
    if (plain) {
      url += ch;
    } else {
      url += '%';
      // High nibble, then low nibble: a space (0x20) becomes "%20".
      url += kHex[b >> 4];
      url += kHex[b & 0x0F];
    }
  }
  return url;
}

}  // namespace mvx
