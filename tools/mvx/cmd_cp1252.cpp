// mvx cp1252: UTF-8 text (the readable sources of word lists) to the game's Windows-1252.
#include <iostream>

#include "commands.h"
#include "plain_io.h"

namespace mvx::tool {

int RunCp1252(const Subcommand& self, const Arguments& args) {
  const std::string in = args.Operand(0);
  const auto bytes = ReadInput(self.name, in);
  if (!bytes) return 1;
  const Cp1252Result converted = Utf8ToCp1252Strict(*bytes);
  if (!converted.text) {
    std::cerr << "mvx " << self.name << ": " << InputName(in) << ", linha " << converted.badLine
              << ": caractere sem equivalente em Windows-1252\n";
    return 1;
  }
  return WriteOutput(self.name, args.Value("-o").value_or(""), *converted.text) ? 0 : 1;
}

}  // namespace mvx::tool
