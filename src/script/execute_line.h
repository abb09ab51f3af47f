// ExecuteLine: runs one script line and tells the run loop where to go on.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace mvx {

class Game;
class ScriptList;
struct LineCode;

// Answers of ExecuteLine besides a line index.
inline constexpr int kNextLine = -1;
inline constexpr int kEndRun = 65000;

// Splits a line into command word and argument text and prepares its operands.
std::shared_ptr<const LineCode> ParseLine(std::string_view line);

// Executes one line given as text (parsed afresh; the editor's single lines).
int ExecuteLine(Game& game, std::string_view line);
// Executes line i of a list, parsing it only the first time for this version of the list.
int ExecuteListLine(Game& game, const ScriptList& list, std::size_t i);
// Executes a parsed line.
int ExecuteCode(Game& game, const LineCode& code);

}  // namespace mvx
