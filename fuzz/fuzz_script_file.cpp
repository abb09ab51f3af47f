// Script files as they arrive from disk or the content server: arbitrary bytes through the
// game's strict reader, the editor's lenient reader and LoadScriptFile, with the invariants
// that tie them together.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_temp_dir.h"
#include "game/script_file.h"
#include "game/script_list.h"
#include "platform/files.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

std::vector<std::string> WithoutEmptyLines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (!l.empty()) out.push_back(l);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static mvx::fuzz::TempDir dir("mvx-fuzz-script-file");
  static mvx::DiskFiles files;

  const std::string_view file(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> strict;
  std::vector<std::string> lenient;
  const mvx::DecodeResult rs = mvx::DecodeScript(file, strict);
  const mvx::DecodeResult rl = mvx::DecodeScript(file, lenient, mvx::ScriptKey, true);

  // The lenient reader never fails, and agrees with the strict one wherever that one got to:
  // the key position runs the same way in both.
  Check(rl.ok);
  std::size_t decodedBytes = 0;
  for (const auto& l : lenient) decodedBytes += l.size();
  Check(decodedBytes * 2 <= size);
  if (rs.ok) {
    Check(rs.failedFileLine == 0);
    Check(strict == lenient);
  } else {
    Check(rs.failedFileLine >= 1);
    Check(strict.size() < lenient.size());
    for (std::size_t i = 0; i < strict.size(); ++i) Check(strict[i] == lenient[i]);
  }

  // What the editor writes back, the game reads back (empty lines vanish).
  std::vector<std::string> again;
  Check(mvx::DecodeScript(mvx::EncodeScript(lenient), again).ok);
  Check(again == WithoutEmptyLines(lenient));

  // The same bytes from a file, into a list whose label index must agree with its lines.
  const std::string path = dir.Path("entrada.scpt");
  // Written in place: the rename of DiskFiles::Write would slow every run down tenfold.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  Check(f != nullptr);
  Check(std::fwrite(file.data(), 1, file.size(), f) == file.size());
  Check(std::fclose(f) == 0);
  mvx::ScriptList list;
  list.push_back("resto de uma carga anterior");
  Check(mvx::LoadScriptFile(files, path, list) == rs.ok);
  Check(list.lines() == strict);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int first = list.FindLine(list[i]);
    Check(first >= 0 && static_cast<std::size_t>(first) <= i && list[first] == list[i]);
  }
  return 0;
}
