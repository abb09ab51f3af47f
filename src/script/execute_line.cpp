/*
 * Turns a script line into a LineCode and runs it. ParseLine finds the command and its argument
 * text and lets the command prepare its operands, ExecuteCode calls the command's run, and
 * ExecuteListLine keeps the parsed line cached in the list so a line is parsed once per list
 * version.
 */
#include "script/execute_line.h"

#include "game/game.h"
#include "game/script_list.h"
#include "script/command_table.h"
#include "script/line_code.h"

namespace mvx {

std::shared_ptr<const LineCode> ParseLine(std::string_view line) {
  auto code = std::make_shared<LineCode>();
  std::size_t b = 0;
  while (b < line.size() && line[b] == ' ') ++b;  // only the blank counts, not the tab
  line.remove_prefix(b);
  if (line.empty()) return code;
  const char first = line.front();
  // Comments, labels and blank lines give a LineCode with no command, which ExecuteCode skips as
  // kNextLine.
  if (first == '/' || first == ':' || first == ';') return code;

  std::string_view word = line;
  std::string_view args;
  const std::size_t space = line.find(' ');
  if (space != std::string_view::npos) {
    word = line.substr(0, space);
    args = line.substr(space + 1);
  }
  code->command = FindCommand(word);
  // An unknown word or a command without a run function is stored as no command.
  if (!code->command || !code->command->run) {
    code->command = nullptr;
    return code;
  }
  code->args = std::string(args);
  if (code->command->prepare) code->command->prepare(*code);
  return code;
}

int ExecuteCode(Game& game, const LineCode& code) {
  if (!code.command) return kNextLine;
  return code.command->run(game, code);
}

int ExecuteLine(Game& game, std::string_view line) {
  if (line.empty()) return kNextLine;
  auto code = ParseLine(line);
  return ExecuteCode(game, *code);
}

int ExecuteListLine(Game& game, const ScriptList& list, std::size_t i) {
  // The list is held busy for the whole run of the line.
  ScriptList::Busy busy(list);
  const LineCode* code = list.CachedCode(i);
  if (!code) code = list.StoreCode(i, ParseLine(list[i]));
  return ExecuteCode(game, *code);
}

}  // namespace mvx
