/*
 * Converts game text between Windows-1252 bytes and UTF-8 at run time, using the byte table and
 * UTF-8 decoder from cp1252.h.
 */
#include "game/cp1252.h"

namespace mvx {

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (char ch : text) {
    char32_t u = cp1252_detail::ToUnicode(static_cast<unsigned char>(ch));
    if (u < 0x80) {
      out.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (u >> 6)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (u >> 12)));
      out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // NextUtf8 advances i past the whole sequence, so the loop needs no increment of its own; a
    // malformed sequence gives U+FFFD, which has no byte and becomes '?'.
    int b = cp1252_detail::FromUnicode(cp1252_detail::NextUtf8(text, i));
    out.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}

}  // namespace mvx
