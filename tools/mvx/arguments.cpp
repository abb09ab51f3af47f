/*
 * Parses a subcommand's command line against its option specs, and builds the usage and help texts
 * from those same specs. Parse walks the arguments once, splitting them into operands and named
 * options, then checks the operand count; Flag and Value look up what it kept. UsageLine gives the
 * one-line synopsis and OptionLines an aligned option column, both shared by the help texts;
 * BadArguments prints a reason with that synopsis on standard error.
 */
#include "arguments.h"

#include <algorithm>
#include <charconv>
#include <iostream>

namespace mvx::tool {

namespace {

const OptionSpec* FindOption(const Subcommand& given, std::string_view name) {
  for (const OptionSpec& o : given.options)
    if (o.name == name) return &o;
  return nullptr;
}

std::string OptionSynopsis(const OptionSpec& o) {
  std::string s = "[";
  s.append(o.name);
  if (!o.valueName.empty()) s.append(" ").append(o.valueName);
  s.append("]");
  return s;
}

}  // namespace

std::optional<Arguments> Arguments::Parse(const Subcommand& given,
                                          const std::vector<std::string_view>& args,
                                          std::string& error) {
  Arguments out;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view a = args[i];
    // "-" alone is an operand (standard input or output); "--" ends the options.
    if (optionsEnded || a.size() < 2 || a[0] != '-') {
      out.operands_.emplace_back(a);
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
      continue;
    }
    std::string_view name = a;
    std::optional<std::string_view> inlineValue;
    // Only long options split at '=', so "--out=x" gives name "--out" and value "x", while "-o=x"
    // is looked up whole and fails as unknown.
    if (const auto eq = a.find('='); a.starts_with("--") && eq != std::string_view::npos) {
      name = a.substr(0, eq);
      inlineValue = a.substr(eq + 1);
    }
    const OptionSpec* o = FindOption(given, name);
    if (!o) {
      error = "opção desconhecida: " + std::string(name);
      return std::nullopt;
    }
    std::string value;
    if (o->valueName.empty()) {
      if (inlineValue) {
        error = "a opção " + std::string(name) + " não leva valor";
        return std::nullopt;
      }
    } else if (inlineValue) {
      value = std::string(*inlineValue);
    } else if (i + 1 < args.size()) {
      // The next argument is taken as the value even if it starts with '-', so "-o -" gives "-" as
      // the value.
      value = std::string(args[++i]);
    } else {
      error = "falta o valor de " + std::string(name);
      return std::nullopt;
    }
    // Flag finds options with or without values, so any second use of a name is rejected, even
    // with an identical value.
    if (out.Flag(name) || out.Value(name)) {
      error = "opção repetida: " + std::string(name);
      return std::nullopt;
    }
    out.options_.emplace_back(std::string(name), std::move(value));
  }
  const int n = static_cast<int>(out.operands_.size());
  if (n < given.minOperands) {
    error = "faltam argumentos";
    return std::nullopt;
  }
  if (n > given.maxOperands) {
    // Names the first operand past the limit: with maxOperands 1 and operands "a" and "b", the
    // error shows "b".
    error = "argumento a mais: " + out.operands_[static_cast<std::size_t>(given.maxOperands)];
    return std::nullopt;
  }
  return out;
}

// True for any option that was given, including those that carry a value.
bool Arguments::Flag(std::string_view name) const {
  for (const auto& [n, v] : options_)
    if (n == name) return true;
  return false;
}

// A flag given without a value yields an empty string here, not nullopt.
std::optional<std::string> Arguments::Value(std::string_view name) const {
  for (const auto& [n, v] : options_)
    if (n == name) return v;
  return std::nullopt;
}

std::optional<std::int64_t> ParseCount(std::string_view text) {
  std::int64_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // Rejects leading blanks or '+', trailing text such as "12x", values that overflow int64 (ec is
  // set), and negatives.
  if (text.empty() || ec != std::errc() || p != end || v < 0) return std::nullopt;
  return v;
}

std::string UsageLine(const Subcommand& given) {
  std::string s = "mvx ";
  s.append(given.name);
  if (!given.operands.empty()) s.append(" ").append(given.operands);
  for (const OptionSpec& o : given.options) s.append(" ").append(OptionSynopsis(o));
  return s;
}

namespace {

// The option lines of one subcommand, indented under its usage line.
std::string OptionLines(const Subcommand& given) {
  const auto synopsis = [](const OptionSpec& o) {
    std::string left(o.name);
    if (!o.valueName.empty()) left.append(" ").append(o.valueName);
    return left;
  };
  // One column for the help texts of a subcommand, wide enough for its longest option.
  std::size_t width = 14;
  for (const OptionSpec& o : given.options) width = std::max(width, synopsis(o).size());
  std::string s;
  for (const OptionSpec& o : given.options) {
    std::string left = synopsis(o);
    left.resize(width, ' ');
    s.append("      ").append(left).append(" ").append(o.help).append("\n");
  }
  return s;
}

}  // namespace

std::string UsageText() {
  std::string s = "uso: mvx COMANDO [ARGUMENTOS]\n\ncomandos:\n";
  for (const Subcommand& c : Subcommands()) {
    s.append("  ").append(UsageLine(c)).append("\n      ").append(c.summary).append("\n");
    s.append(OptionLines(c));
  }
  s.append("\nSem IN ou com \"-\", lê a entrada padrão; sem -o, escreve na saída padrão.\n");
  s.append("mvx COMANDO --help mostra um comando em detalhe.\n");
  return s;
}

std::string SubcommandHelp(const Subcommand& given) {
  std::string s = "uso: " + UsageLine(given) + "\n" + std::string(given.summary) + "\n";
  s.append(OptionLines(given));
  if (!given.details.empty()) s.append("\n").append(given.details);
  return s;
}

int BadArguments(const Subcommand& given, std::string_view reason) {
  std::cerr << "mvx " << given.name << ": " << reason << "\nuso: " << UsageLine(given) << "\n";
  // Returns 2 so the caller can use it as the exit status for a usage error.
  return 2;
}

}  // namespace mvx::tool
