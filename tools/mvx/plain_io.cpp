/*
 * Moves a subcommand's bytes between a named file or the standard streams, and converts UTF-8 text
 * to Windows-1252 without losing any of it. IsStandardStream on the path decides which source or
 * target is used. Read and write failures are reported on stderr with the caller's name and end in
 * nullopt or false, so callers only need to check the result.
 */
#include "plain_io.h"

#include <cstdio>
#include <iostream>

#include "game/cp1252.h"
#include "platform/files.h"

namespace mvx::tool {

namespace {
// An empty path and "-" both mean the standard stream, so leaving out the operand and giving "-"
// behave the same.
bool IsStandardStream(const std::string& path) { return path.empty() || path == "-"; }
}  // namespace

std::string InputName(const std::string& path) {
  return IsStandardStream(path) ? std::string("<entrada>") : path;
}

std::optional<std::string> ReadInput(std::string_view who, const std::string& path) {
  std::string bytes;
  if (IsStandardStream(path)) {
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, stdin)) > 0) bytes.append(buf, n);
    if (std::ferror(stdin)) {
      std::cerr << "mvx " << who << ": erro ao ler a entrada padrão\n";
      return std::nullopt;
    }
    return bytes;
  }
  DiskFiles files;
  if (!files.Read(path, bytes)) {
    std::cerr << "mvx " << who << ": não foi possível ler " << path << "\n";
    return std::nullopt;
  }
  return bytes;
}

bool WriteOutput(std::string_view who, const std::string& path, std::string_view bytes) {
  if (IsStandardStream(path)) {
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
                    std::fflush(stdout) == 0;
    if (!ok) std::cerr << "mvx " << who << ": erro ao escrever na saída padrão\n";
    return ok;
  }
  DiskFiles files;
  if (!files.Write(path, std::string(bytes))) {
    std::cerr << "mvx " << who << ": não foi possível escrever " << path << "\n";
    return false;
  }
  return true;
}

Cp1252Result Utf8ToCp1252Strict(std::string_view utf8) {
  // The byte order mark is dropped before conversion, so it is neither converted nor counted
  // toward a line.
  if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);
  Cp1252Result r;
  std::string out;
  out.reserve(utf8.size());
  int line = 1;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t u = cp1252_detail::NextUtf8(utf8, i);
    // U+FFFD has no Windows-1252 byte either, so malformed input fails here too.
    const int b = cp1252_detail::FromUnicode(u);
    if (b < 0) {
      r.badLine = line;
      return r;
    }
    // A lone CR ends a line, but CR LF counts once, at its LF: for "a\r\nb" the counter reaches 2
    // only when the "\n" is seen.
    if (u == U'\n' || (u == U'\r' && (i >= utf8.size() || utf8[i] != '\n'))) ++line;
    out.push_back(static_cast<char>(b));
  }
  r.text = std::move(out);
  return r;
}

}  // namespace mvx::tool
