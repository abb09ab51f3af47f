// Script lines as the editor sends them and as script files hold them: arbitrary bytes, one line
// per "\n", through ExecuteLine and then as a script run over CurrentScript, against a small
// game whose scripts end on every path whatever the registers hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_temp_dir.h"
#include "game/game.h"
#include "game/script_file.h"
#include "platform/headless/headless_host.h"
#include "script/execute_line.h"

namespace {

// Bounds the work of one input: a run over fuzzed lines may jump back for ever.
constexpr int kMaxLines = 128;
constexpr int kMaxSteps = 2000;

void WriteScript(const mvx::fuzz::TempDir& dir, const std::string& name,
                 const std::vector<std::string>& lines) {
  mvx::DiskFiles().Write(dir.Path(name + mvx::ScriptExtension), mvx::EncodeScript(lines));
}

const mvx::fuzz::TempDir& Folder() {
  static const mvx::fuzz::TempDir dir("mvx-fuzz-execute-line");
  return dir;
}

// The scripts only hand over forwards (inicio -> sala) and their loops halve their counter on
// every pass, so a run ends from any label and any register values.
void MakeGameFolder(const mvx::fuzz::TempDir& dir) {
  WriteScript(dir, "inicio",
              {":inicio", "def 3,vidas", "reg vidas,3", "str= Você tem", "str+ vidas",
               "str#", ":volta", "div 9,2", "add 5,1", "loop 9,:volta", "se= 5,0,:fim",
               "se# 4,0,:sala", "fim", ":sala", "script sala", ":fim", "fim"});
  WriteScript(dir, "sala",
              {":sala", "inc 20", ":metade", "div 8,2", "mul 6,3", "sub 6,1",
               "se> 8,0,:metade", "se< 8,-100,:fim", "goto fim", "dec 20", ":fim",
               "runtime 100,relogio"});
  WriteScript(dir, "relogio", {"add 21,1", "se> 21,59,:zera", "fim", ":zera", "reg 21,0"});
  WriteScript(dir, "vazio", {});
  mvx::DiskFiles().Write(dir.Path("jogo.vrb"), "PEGUE\r\nOLHE\r\n");
  mvx::DiskFiles().Write(dir.Path("jogo.plr"), "ESPADA\r\nPORTA\r\n");
  mvx::DiskFiles().Write(dir.Path("jogo.obj"),
                         "ESPADA\r\numa espada\r\nsala\r\n00000000000000000000\r\n1\r\n1\r\n"
                         "\r\n\r\n\r\n\r\n");
  mvx::DiskFiles().Write(dir.Path("jogo.scpt"), "zz");  // a damaged script
}

std::vector<std::string> SplitInput(std::string_view input) {
  std::vector<std::string> lines;
  while (!input.empty() && lines.size() < kMaxLines) {
    const std::size_t nl = input.find('\n');
    lines.emplace_back(input.substr(0, nl));
    if (nl == std::string_view::npos) break;
    input.remove_prefix(nl + 1);
  }
  return lines;
}

// The run loop over CurrentScript with LineCounter, as RunList does it, with a step budget.
void BoundedRun(mvx::Game& game) {
  mvx::GameState& s = game.State();
  for (int step = 0; step < kMaxSteps; ++step) {
    const std::int32_t at = s.LineCounter;
    if (at < 0 || static_cast<std::size_t>(at) >= s.CurrentScript.size()) return;
    const int r = mvx::ExecuteListLine(game, s.CurrentScript, static_cast<std::size_t>(at));
    s.LineCounter = (r == mvx::kNextLine) ? s.LineCounter + 1 : r;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool made = (MakeGameFolder(Folder()), true);
  (void)made;

  mvx::HeadlessHost host;
  mvx::Game game(host.AsHost(), mvx::PathsFromFolder(Folder().Folder(), "jogo"));
  game.Create();

  const std::vector<std::string> lines =
      SplitInput(std::string_view(reinterpret_cast<const char*>(data), size));

  // One by one, as the editor's single lines: the answer is ignored.
  for (const std::string& line : lines)
    game.HandleEvent([&] { mvx::ExecuteLine(game, line); });

  // Then as a script.
  game.HandleEvent([&] {
    game.State().CurrentScript.assign(lines);
    game.State().LineCounter = 0;
    BoundedRun(game);
  });

  // The timers tick as they would between events. Timer2 in label mode runs CurrentScript
  // without a budget, so it must hold a script that ends from every label.
  mvx::DiskFiles files;
  mvx::LoadScriptFile(files, Folder().Path("inicio.scpt"), game.State().CurrentScript);
  game.OnTimer1();
  game.OnTimer2();
  return 0;
}
