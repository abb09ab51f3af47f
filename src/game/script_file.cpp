/*
 * Reads and writes script files in which each line is a run of hexadecimal digit pairs, each pair
 * one byte XORed with the next of twelve key bytes. The key position k carries on from line to
 * line, and both directions skip empty lines, so encoding and decoding stay in step only while
 * they walk the same non-empty lines in the same order. LoadScriptFile reads the bytes through
 * Files and hands the decoded lines to a ScriptList.
 */
#include "game/script_file.h"

#include "game/script_list.h"
#include "platform/files.h"

namespace mvx {

namespace {

// 0..15 for a hexadecimal digit of either case, 0xFF for anything else.
constexpr std::array<std::uint8_t, 256> MakeHexTable() {
  std::array<std::uint8_t, 256> t{};
  for (auto& v : t) v = 0xFF;
  for (int c = '0'; c <= '9'; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - '0');
  for (int c = 'A'; c <= 'F'; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'A' + 10);
  for (int c = 'a'; c <= 'f'; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'a' + 10);
  return t;
}
constexpr auto kHex = MakeHexTable();

}  // namespace

DecodeResult DecodeScript(std::string_view file, std::vector<std::string>& out,
                          const ScriptKeyBytes& key, bool lenient) {
  out.clear();
  DecodeResult result;
  const char* p = file.data();
  const char* const end = p + file.size();
  unsigned k = 0;
  int fileLine = 0;
  while (p < end) {
    // Find the end of this file line.
    const char* e = p;
    while (e < end && *e != '\r' && *e != '\n') ++e;
    ++fileLine;
    const std::size_t len = static_cast<std::size_t>(e - p);
    if (len > 0) {
      // An odd length drops the last digit: "41424" decodes two bytes and leaves the final "4"
      // unread.
      std::string line(len / 2, '\0');
      char* dst = line.data();
      for (std::size_t i = 0; i + 1 < len; i += 2) {
        std::uint8_t hi = kHex[static_cast<unsigned char>(p[i])];
        std::uint8_t lo = kHex[static_cast<unsigned char>(p[i + 1])];
        // A non-digit maps to 0xFF, so OR-ing both halves and testing 0xF0 catches a bad digit in
        // either position with one test.
        if ((hi | lo) & 0xF0) {
          if (!lenient) {
            result.ok = false;
            result.failedFileLine = fileLine;
            return result;
          }
          *dst++ = '.';
        } else {
          *dst++ = static_cast<char>(((hi << 4) | lo) ^ key[k]);
        }
        // The key position also moves past a damaged pair, so the bytes after it still decode with
        // their own key bytes.
        k = (k == 11) ? 0 : k + 1;
      }
      out.push_back(std::move(line));
    }
    // Step past the line end: CR LF counts once.
    if (e < end && *e == '\r' && e + 1 < end && e[1] == '\n') ++e;
    p = (e < end) ? e + 1 : e;
  }
  return result;
}

std::string EncodeScript(const std::vector<std::string>& lines, const ScriptKeyBytes& key) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::size_t total = 0;
  for (const auto& l : lines)
    if (!l.empty()) total += l.size() * 2 + 2;
  std::string out;
  out.reserve(total);
  unsigned k = 0;
  for (const auto& l : lines) {
    if (l.empty()) continue;
    for (char c : l) {
      std::uint8_t v = static_cast<std::uint8_t>(static_cast<unsigned char>(c) ^ key[k]);
      out.push_back(kDigits[v >> 4]);
      out.push_back(kDigits[v & 15]);
      k = (k == 11) ? 0 : k + 1;
    }
    out += "\r\n";
  }
  return out;
}

bool LoadScriptFile(Files& files, const std::string& path, ScriptList& list) {
  std::string bytes;
  std::vector<std::string> lines;
  if (!files.Read(path, bytes)) {
    list.clear();
    return false;
  }
  DecodeResult r = DecodeScript(bytes, lines);
  list.assign(std::move(lines));
  return r.ok;
}

}  // namespace mvx
