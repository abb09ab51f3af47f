// What a subcommand of mvx is: its name, the operands and options it accepts and the function
// that runs it. One table of these serves dispatch, argument checking and the usage text.
#pragma once

#include <span>
#include <string_view>

namespace mvx::tool {

class Arguments;

struct OptionSpec {
  std::string_view name;       // "-o", "--utf8"
  std::string_view valueName;  // empty for a flag
  std::string_view help;
};

struct Subcommand {
  std::string_view name;
  std::string_view operands;  // as shown in the usage, e.g. "[IN]" or "GAMEDIR"
  int minOperands;
  int maxOperands;
  std::span<const OptionSpec> options;
  std::string_view summary;
  // More for "mvx COMANDO --help": formats and conventions; empty for most.
  std::string_view details;
  // Answers the exit code: 0 done, 1 failed on its input, 2 bad arguments.
  int (*run)(const Subcommand& self, const Arguments& args);
};

std::span<const Subcommand> Subcommands();

}  // namespace mvx::tool
