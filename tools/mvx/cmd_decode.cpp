// mvx decode: a script file back to plain script text.
#include <iostream>

#include "commands.h"
#include "game/cp1252.h"
#include "game/script_file.h"
#include "game/text_lines.h"
#include "plain_io.h"

namespace mvx::tool {

namespace {

// Lines that plain text cannot carry: encoding the text again would give a different script.
void WarnAboutLossyLines(std::string_view who, const std::vector<std::string>& lines) {
  // The count starts at 1 so that the warning names the line's place in the decoded text.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.empty())
      std::cerr << "mvx " << who << ": aviso: a linha de script " << i + 1
                << " está vazia e some ao codificar de novo\n";
    else if (l.find_first_of("\r\n") != std::string::npos)
      std::cerr << "mvx " << who << ": aviso: a linha de script " << i + 1
                << " contém uma quebra de linha\n";
  }
}

}  // namespace

int RunDecode(const Subcommand& self, const Arguments& args) {
  const std::string in = args.Operand(0);
  const auto bytes = ReadInput(self.name, in);
  if (!bytes) return 1;

  std::vector<std::string> lines;
  // The strict pass is tried first. When it fails, failedFileLine names the line of the script
  // file where decoding stopped.
  const DecodeResult strict = DecodeScript(*bytes, lines);
  if (!strict.ok) {
    // Without --lenient, a damaged pair ends the run with exit code 1 and writes no output.
    if (!args.Flag("--lenient")) {
      std::cerr << "mvx " << self.name << ": " << InputName(in) << ", linha "
                << strict.failedFileLine << ": par que não é hexadecimal\n";
      return 1;
    }
    std::cerr << "mvx " << self.name << ": aviso: " << InputName(in) << ", linha "
              << strict.failedFileLine << " em diante: pares danificados lidos como \".\"\n";
    // The second, lenient pass fills lines again; its result is not checked.
    DecodeScript(*bytes, lines, ScriptKey, true);
  }
  // Runs on whichever lines came out, strict or lenient.
  WarnAboutLossyLines(self.name, lines);

  std::string text;
  // With --utf8, every line, including the last, ends in "\n". Otherwise the text keeps the game's
  // Windows-1252 bytes.
  if (args.Flag("--utf8")) {
    for (const std::string& l : lines) text += Cp1252ToUtf8(l) + "\n";
  } else {
    text = JoinLines(lines);
  }
  // With no -o, WriteOutput gets an empty path. The exit code is 1 only when writing fails.
  return WriteOutput(self.name, args.Value("-o").value_or(""), text) ? 0 : 1;
}

}  // namespace mvx::tool
