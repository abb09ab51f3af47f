#include "game/world.h"

#include "game/game.h"
#include "game/text_lines.h"
#include "parser/find_object.h"
#include "parser/phrase_parser.h"
#include "screen/trays.h"
#include "script/operands.h"

namespace mvx {

namespace {

std::optional<int> InRange(const GameState& s, std::int64_t n) {
  if (n < 0 || n >= s.ObjectCount()) return std::nullopt;
  return static_cast<int>(n);
}

std::optional<int> NounObject(Game& game, int nounRegister) {
  GameState& s = game.State();
  if (s.Registers[nounRegister] == 0) return std::nullopt;
  FindObjectOfNoun(game, s.Registers[nounRegister]);
  if (s.Registers[30] == 0) return std::nullopt;
  return s.Registers[30] - 1;
}

}  // namespace

std::optional<int> FindObject(Game& game, std::string_view reference) {
  while (!reference.empty() && reference.front() == ' ') reference.remove_prefix(1);
  // Blanks alone name nothing either: otherwise they would find a record with an empty word.
  if (reference.empty()) return std::nullopt;
  if (reference == "obj1") return NounObject(game, 32);
  if (reference == "obj2") return NounObject(game, 33);

  const GameState& s = game.State();
  if (reference.front() >= '0' && reference.front() <= '9') {
    const std::optional<std::int32_t> n = ParseNumber(reference);
    if (!n) return std::nullopt;
    return InRange(s, *n);
  }
  if (const int r = s.Registers.FindByName(reference); r != 0) return InRange(s, s.Registers[r]);

  const std::string word = NormalisePhrase(reference);
  const int records = s.ObjectCount();
  for (int k = 0; k < records; ++k)
    if (s.ObjectField(k, kObjWord) == word) return k;
  return std::nullopt;
}

void GoToLocation(Game& game, const std::string& name) {
  // The name may live in state the exit section changes (a link's parameter, say).
  const std::string target = name;
  GameState& s = game.State();

  // Every ":saida" line starts a run; the list is read afresh after each one, since the exit
  // section may have replaced it.
  for (std::size_t i = 0; i < s.CurrentScript.size(); ++i) {
    if (s.CurrentScript[i] != ":saida") continue;
    s.LineCounter = static_cast<std::int32_t>(i + 1);
    game.RunCurrent(s.LineCounter);
  }

  s.ExitNorth.clear();
  s.ExitSouth.clear();
  s.ExitEast.clear();
  s.ExitWest.clear();
  s.Registers[15] = 0;
  s.Registers[16] = 0;
  s.ClearLinks();

  s.CurrentLocation = target;
  game.RunScript(target);

  DrawLocationTray(game);
  DrawPlayerTray(game);
}

void SetObjectFlag(GameState& state, int index, int flag, bool set) {
  if (index < 0 || flag < 1 || flag > 20) return;
  const std::size_t at = static_cast<std::size_t>(index) * kObjLines + kObjFlags;
  if (at >= state.ObjectList.size()) return;
  std::string& flags = state.ObjectList[at];
  const std::size_t pos = static_cast<std::size_t>(flag - 1);
  if (pos >= flags.size()) flags.resize(20, '.');
  flags[pos] = set ? 'X' : '.';
}

}  // namespace mvx
