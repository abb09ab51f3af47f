// Typed phrases against word lists of any shape: the input's first lines are the verb, noun and
// ignore lists and the object records (sections separated by a line "%%"), the lines after them
// are phrases processed one by one, as Enter in the phrase box would. A few command scripts
// move the player, take and put objects and start the countdown, so that the parser's paths
// through GoToLocation, the trays and the list continuation are all reached.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_temp_dir.h"
#include "game/game.h"
#include "game/script_file.h"
#include "parser/phrase_parser.h"
#include "platform/headless/headless_host.h"

namespace {

constexpr std::size_t kMaxListLines = 64;
constexpr std::size_t kMaxPhrases = 32;

void WriteScript(const mvx::fuzz::TempDir& dir, const std::string& name,
                 const std::vector<std::string>& lines) {
  mvx::DiskFiles().Write(dir.Path(name + mvx::ScriptExtension), mvx::EncodeScript(lines));
}

const mvx::fuzz::TempDir& Folder() {
  static const mvx::fuzz::TempDir dir("mvx-fuzz-phrase");
  return dir;
}

void MakeGameFolder(const mvx::fuzz::TempDir& dir) {
  WriteScript(dir, "sala", {"norte= patio", "sul= sala", "objs loc", "fim", ":saida", "inc 40",
                            "se> 40,3,:longe", "fim", ":longe", "irpara patio"});
  WriteScript(dir, "patio", {"oeste= sala", "leste= nenhum", "fim", ":saida", "dec 40"});
  WriteScript(dir, "01000000", {"inc 41"});
  WriteScript(dir, "05000000", {"x_peg obj1", "objs jog"});
  WriteScript(dir, "06000000", {"x_slt obj1"});
  WriteScript(dir, "07000000", {"x_poe obj1,obj2", "reg 34,0"});
  WriteScript(dir, "08000000", {"list jog", "reg 8,2", "fncdef 2,sala"});
  WriteScript(dir, "09000000", {"reg 35,3", "reg 36,1", "crie NOVO"});
  mvx::DiskFiles().Write(dir.Path("jogo.msg"), "zero\r\num\r\ndois\r\ntres\r\n");
}

// The lines of the next section, up to a line "%%" or the end.
std::vector<std::string> Section(std::string_view& input) {
  std::vector<std::string> lines;
  while (!input.empty()) {
    const std::size_t nl = input.find('\n');
    const std::string_view line = input.substr(0, nl);
    input.remove_prefix(nl == std::string_view::npos ? input.size() : nl + 1);
    if (line == "%%") break;
    if (lines.size() < kMaxListLines) lines.emplace_back(line);
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool made = (MakeGameFolder(Folder()), true);
  (void)made;

  mvx::HeadlessHost host;
  mvx::Game game(host.AsHost(), mvx::PathsFromFolder(Folder().Folder(), "jogo"));
  game.Create();

  std::string_view input(reinterpret_cast<const char*>(data), size);
  mvx::GameState& s = game.State();
  s.VerbList = Section(input);
  s.NounList = Section(input);
  s.IgnoreList = Section(input);
  s.ObjectList = Section(input);
  s.Registers[2] = 3;
  s.CurrentLocation = "sala";
  game.HandleEvent([&] { game.RunScript("sala"); });

  std::vector<std::string> phrases = Section(input);
  if (phrases.size() > kMaxPhrases) phrases.resize(kMaxPhrases);
  for (const std::string& phrase : phrases) {
    game.MutableView().Frase = phrase;
    game.HandleEvent([&] { mvx::ProcessAction(game); });
  }
  return 0;
}
