// mvx: the authors' command-line tool. Dispatches to the subcommand named by the first argument.
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "subcommand.h"

namespace {

using mvx::tool::Subcommand;

// A linear search of the subcommand table: the first name that matches wins, and nullptr means
// none did.
const Subcommand* FindSubcommand(std::string_view name) {
  for (const Subcommand& c : mvx::tool::Subcommands())
    if (c.name == name) return &c;
  return nullptr;
}

bool IsHelp(std::string_view a) { return a == "-h" || a == "--help" || a == "help"; }

int Main(const std::vector<std::string_view>& argv) {
  // With no arguments, the usage text goes to stderr with exit code 2. An explicit help request
  // gets it on stdout with exit code 0.
  if (argv.empty()) {
    std::cerr << mvx::tool::UsageText();
    return 2;
  }
  if (IsHelp(argv[0])) {
    std::cout << mvx::tool::UsageText();
    return 0;
  }
  const Subcommand* cmd = FindSubcommand(argv[0]);
  if (!cmd) {
    std::cerr << "mvx: comando desconhecido: " << argv[0] << "\n\n" << mvx::tool::UsageText();
    return 2;
  }
  // Drops the subcommand's name, because Parse takes only the words after it.
  const std::vector<std::string_view> rest(argv.begin() + 1, argv.end());
  // "-h" or "--help" shows one subcommand's help only when it is the sole word after the name. A
  // bare "help" there is left to Parse.
  if (rest.size() == 1 && IsHelp(rest[0]) && rest[0] != "help") {
    std::cout << mvx::tool::SubcommandHelp(*cmd);
    return 0;
  }
  std::string error;
  const auto args = mvx::tool::Arguments::Parse(*cmd, rest, error);
  // Parse failures exit with code 2, through BadArguments.
  if (!args) return mvx::tool::BadArguments(*cmd, error);
  return cmd->run(*cmd, *args);
}

}  // namespace

int main(int argc, char** argv) {
  // An exception that escapes any subcommand becomes one line on stderr and exit code 1.
  try {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return Main(args);
  } catch (const std::exception& e) {
    std::cerr << "mvx: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "mvx: erro inesperado\n";
  }
  return 1;
}
