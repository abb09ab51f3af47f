// mvx encode: plain script text to a script file, as the editor saves it.
#include <iostream>

#include "commands.h"
#include "game/script_file.h"
#include "game/text_lines.h"
#include "plain_io.h"

namespace mvx::tool {

int RunEncode(const Subcommand& self, const Arguments& args) {
  const std::string in = args.Operand(0);
  auto bytes = ReadInput(self.name, in);
  if (!bytes) return 1;
  std::string text = std::move(*bytes);
  if (args.Flag("--utf8")) {
    Cp1252Result converted = Utf8ToCp1252Strict(text);
    if (!converted.text) {
      std::cerr << "mvx " << self.name << ": " << InputName(in) << ", linha " << converted.badLine
                << ": caractere sem equivalente em Windows-1252\n";
      return 1;
    }
    text = std::move(*converted.text);
  }
  std::vector<std::string> lines = SplitLines(text);
  // The editor saves label lines without trailing blanks, so that jumps can find them.
  for (std::string& line : lines)
    if (line.starts_with(':'))
      while (line.ends_with(' ')) line.pop_back();
  return WriteOutput(self.name, args.Value("-o").value_or(""), EncodeScript(lines)) ? 0 : 1;
}

}  // namespace mvx::tool
