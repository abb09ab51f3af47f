// Input and output of the file-converting subcommands: a named file or the standard streams,
// and the strict conversion of UTF-8 text into the game's Windows-1252.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mvx::tool {

// Reads the whole file, or standard input when path is empty or "-". Reports failure on stderr
// (prefixed with who) and answers nullopt.
std::optional<std::string> ReadInput(std::string_view who, const std::string& path);
// Writes the bytes to the file, or to standard output when path is empty or "-".
bool WriteOutput(std::string_view who, const std::string& path, std::string_view bytes);

// The name of the input in messages: the path, or "<entrada>" for standard input.
std::string InputName(const std::string& path);

// UTF-8 to Windows-1252 that refuses to lose text: answers nullopt and the 1-based line of the
// first character Windows-1252 cannot hold (or malformed UTF-8). A leading byte order mark is
// dropped.
struct Cp1252Result {
  std::optional<std::string> text;
  int badLine = 0;
};
Cp1252Result Utf8ToCp1252Strict(std::string_view utf8);

}  // namespace mvx::tool
