// The command table: every command word of the script language, declared once. The interpreter
// dispatches through it; the linter and the editor's help read the same list.
#pragma once

#include <span>
#include <string_view>

namespace mvx {

class Game;
struct LineCode;

using PrepareFn = void (*)(LineCode& code);
using RunFn = int (*)(Game& game, const LineCode& code);

struct Command {
  std::string_view word;
  std::string_view part;     // the part of the language it belongs to, e.g. "2.2"
  std::string_view summary;  // one line, for help texts
  bool jumps;                // can answer a line index
  PrepareFn prepare;         // null: the command parses its argument text when it runs
  RunFn run;                 // null: not built yet, the line does nothing
};

std::span<const Command> CommandTable();
// The command with exactly this word (case-sensitive), or null.
const Command* FindCommand(std::string_view word);

}  // namespace mvx
