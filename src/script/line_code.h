// The parsed form of a script line: the command it names and its argument text, plus the
// operands that hot commands prepare once so that running the line again costs no parsing.
#pragma once

#include <cstdint>
#include <string>

#include "script/operands.h"

namespace mvx {

struct Command;

struct LineCode {
  const Command* command = nullptr;  // null: empty line, comment, label or unknown word
  std::string args;                  // the argument text, unchanged

  // Prepared by the register and jump commands. `parts` counts the required parts present,
  // in the order the command takes them (0: the argument text is empty).
  int parts = 0;
  RegisterRef reg;
  Operand value;
  JumpLabel label;
  std::string text;
};

}  // namespace mvx
