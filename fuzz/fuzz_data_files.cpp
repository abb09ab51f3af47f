// The game's data files as they arrive from disk or the content server: arbitrary bytes as the
// settings file and as every word list, read by the code that creates a game, then the rewrite
// of the settings file when the game window closes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_temp_dir.h"
#include "game/game.h"
#include "game/text_lines.h"
#include "platform/headless/headless_host.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static mvx::fuzz::TempDir dir("mvx-fuzz-data-files");
  mvx::DiskFiles files;

  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = mvx::SplitLines(text);
  for (const auto& l : lines) Check(l.find_first_of("\r\n") == std::string::npos);
  Check(mvx::SplitLines(mvx::JoinLines(lines)) == lines);

  for (const char* ext : {".mvx", ".ign", ".plr", ".vrb", ".msg", ".obj"})
    Check(files.Write(dir.Path(std::string("jogo") + ext), text));

  mvx::HeadlessHost host;
  mvx::Game game(host.AsHost(), mvx::PathsFromFolder(dir.Folder(), "jogo"));
  game.Create();
  const mvx::GameState& s = game.State();
  Check(s.IgnoreList == lines && s.NounList == lines && s.VerbList == lines &&
        s.MessageList == lines && s.ObjectList == lines);
  Check(s.FunctionSlots[1] == (lines.size() > 3 ? lines[3] : mvx::DefaultStartScript));
  Check(game.Login == (lines.size() > 5 ? lines[5] : std::string()));

  // Closing keeps every line of the settings but the login and password lines.
  game.Close();
  std::string after;
  Check(files.Read(dir.Path("jogo.mvx"), after));
  const std::vector<std::string> rewritten = mvx::SplitLines(after);
  Check(rewritten.size() == std::max<std::size_t>(lines.size(), 7));
  for (std::size_t i = 0; i < rewritten.size(); ++i) {
    if (i == 5)
      Check(rewritten[i] == game.Login);
    else if (i == 6)
      Check(rewritten[i].empty());
    else
      Check(rewritten[i] == (i < lines.size() ? lines[i] : std::string()));
  }
  return 0;
}
