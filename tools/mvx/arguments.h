// Command-line arguments of one subcommand, checked against its option table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "subcommand.h"

namespace mvx::tool {

class Arguments {
 public:
  // Parses args (the words after the subcommand's name). On failure answers nullopt and puts a
  // one-line reason into error.
  static std::optional<Arguments> Parse(const Subcommand& given,
                                        const std::vector<std::string_view>& args,
                                        std::string& error);

  const std::vector<std::string>& Operands() const { return operands_; }
  // The operand at i, or empty when there are fewer.
  std::string Operand(std::size_t i) const { return i < operands_.size() ? operands_[i] : ""; }
  bool Flag(std::string_view name) const;
  std::optional<std::string> Value(std::string_view name) const;

 private:
  std::vector<std::string> operands_;
  std::vector<std::pair<std::string, std::string>> options_;  // name, value ("" for flags)
};

// A non-negative decimal count; nullopt for anything else.
std::optional<std::int64_t> ParseCount(std::string_view text);

// The usage line of one subcommand, generated from its table entry: "mvx run GAMEDIR [--base NAME]".
std::string UsageLine(const Subcommand& given);
// The full usage text: every subcommand with its summary and options.
std::string UsageText();
// The help of one subcommand: usage, summary, options and its details.
std::string SubcommandHelp(const Subcommand& given);
// Reports bad arguments on stderr with the subcommand's usage and answers exit code 2.
int BadArguments(const Subcommand& given, std::string_view reason);

}  // namespace mvx::tool
