// The script file format: every script line is written as pairs of hexadecimal digits, each
// byte XORed with ScriptKey, the key position running on across lines through the whole file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "build_keys.h"

namespace mvx {

class Files;
class ScriptList;

using ScriptKeyBytes = std::array<std::uint8_t, 12>;
inline constexpr ScriptKeyBytes ScriptKey = build::kScriptKey;

struct DecodeResult {
  bool ok = true;
  int failedFileLine = 0;  // 1-based line of the file holding the first damaged pair
};

// The game's reader: decodes into `out` (emptied first) one entry per non-empty file line.
// Stops at the first pair that is not two hexadecimal digits; lines before it stay in `out`.
// With lenient set (the editor's reader) a damaged pair reads as "." and decoding goes on.
DecodeResult DecodeScript(std::string_view file, std::vector<std::string>& out,
                          const ScriptKeyBytes& key = ScriptKey, bool lenient = false);

// The editor's writer: empty lines vanish, every line ends with CR LF, upper-case digits.
std::string EncodeScript(const std::vector<std::string>& lines,
                         const ScriptKeyBytes& key = ScriptKey);

// Reads and decodes the file at path into list (emptied first). False when the file cannot be
// read or holds a damaged pair; the lines decoded before the damage stay in the list.
bool LoadScriptFile(Files& files, const std::string& path, ScriptList& list);

}  // namespace mvx
