// Windows-1252 text: the game's own 8-bit encoding, and the conversions at the boundary.
//
// Game text is a std::string of Windows-1252 bytes. Source files are UTF-8, so Portuguese
// literals are converted at compile time with the _w suffix: "Não existe"_w is the byte string
// 4E E3 6F 20 ... and never the UTF-8 bytes of the source.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace mvx {

namespace cp1252_detail {

// Unicode code points of the bytes 0x80..0x9F; 0 marks the five undefined bytes, which map to
// the C1 control with the same number so that every byte survives a round trip.
inline constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char32_t ToUnicode(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) {
    char32_t u = kHigh[b - 0x80];
    return u ? u : char32_t(b);
  }
  return char32_t(b);
}

// The byte for a code point, or -1 when Windows-1252 has none.
constexpr int FromUnicode(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return int(u);
  for (int i = 0; i < 32; ++i) {
    char32_t h = kHigh[i] ? kHigh[i] : char32_t(0x80 + i);
    if (h == u) return 0x80 + i;
  }
  return -1;
}

// Decodes one UTF-8 sequence at s[i]; advances i. Malformed input yields U+FFFD.
constexpr char32_t NextUtf8(std::string_view s, std::size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  char32_t u = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size()) return 0xFFFD;
    unsigned char d = static_cast<unsigned char>(s[i]);
    if ((d & 0xC0) != 0x80) return 0xFFFD;
    u = (u << 6) | (d & 0x3F);
    ++i;
  }
  return u;
}

template <std::size_t N>
struct Utf8Literal {
  char text[N]{};
  constexpr Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

template <Utf8Literal L>
struct Converted {
  static constexpr std::size_t Length() {
    std::string_view s(L.text, sizeof(L.text) - 1);
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
      NextUtf8(s, i);
      ++n;
    }
    return n;
  }
  static constexpr auto Bytes() {
    std::string_view s(L.text, sizeof(L.text) - 1);
    std::array<char, Length() + 1> out{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
      int b = FromUnicode(NextUtf8(s, i));
      if (b < 0) throw "literal has a character that Windows-1252 cannot hold";
      out[n++] = static_cast<char>(b);
    }
    return out;
  }
  static constexpr auto kBytes = Bytes();
};

}  // namespace cp1252_detail

// "Não"_w: a Windows-1252 literal written in UTF-8 source.
template <cp1252_detail::Utf8Literal L>
constexpr std::string_view operator""_w() {
  const auto& b = cp1252_detail::Converted<L>::kBytes;
  return std::string_view(b.data(), b.size() - 1);
}

// Run-time conversions, used only where game text meets the outside world (Qt, JSON, terminals).
std::string Cp1252ToUtf8(std::string_view text);
// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace mvx
