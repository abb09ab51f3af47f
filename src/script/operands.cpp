/*
 * Parses the argument pieces of script lines: comma fields, decimal and hex numbers, register
 * operands and jump labels. EvalOperand and RegisterIndex resolve their text on every call, while
 * Operand and RegisterRef keep it from preparation and cache the register a name resolves to,
 * looking it up again only when the register file's names generation changes. JumpLabel caches its
 * line index together with the list's version.
 */
#include "script/operands.h"

#include <limits>

#include "game/game_state.h"
#include "game/script_list.h"
#include "game/text_lines.h"

namespace mvx {

// For a,b,c the field is a and rest becomes b,c; with no comma the field is empty and rest is
// unchanged.
std::string_view TakeField(std::string_view& rest) {
  const std::size_t comma = rest.find(',');
  if (comma == std::string_view::npos) return {};
  std::string_view field = rest.substr(0, comma);
  rest.remove_prefix(comma + 1);
  return field;
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

std::optional<std::int32_t> ParseNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;

  std::string_view hex;
  bool isHex = false;
  // A leading $, x or 0x selects hex with one to eight digits, read as the 32-bit pattern, so
  // $FFFFFFFF gives -1.
  if (text.front() == '$' || text.front() == 'x' || text.front() == 'X') {
    hex = text.substr(1);
    isHex = true;
  } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    hex = text.substr(2);
    isHex = true;
  }
  if (isHex) {
    if (hex.empty() || hex.size() > 8) return std::nullopt;
    std::uint32_t v = 0;
    for (char c : hex) {
      int d = HexDigit(c);
      if (d < 0) return std::nullopt;
      v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    return static_cast<std::int32_t>(v);
  }

  bool negative = false;
  if (text.front() == '-' || text.front() == '+') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
    // Accumulation stops past 2147483648, the largest magnitude that can still be valid once
    // negated.
    if (v > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1) return std::nullopt;
  }
  if (negative) v = -v;
  if (v > std::numeric_limits<std::int32_t>::max() || v < std::numeric_limits<std::int32_t>::min())
    return std::nullopt;
  return static_cast<std::int32_t>(v);
}

std::int32_t EvalOperand(const RegisterFile& registers, std::string_view text) {
  text = TrimControls(text);
  if (text.empty()) return 0;
  const char c = text.front();
  // Text starting with a digit or minus is a literal, and an invalid one reads 0; anything else, a
  // leading plus included, is looked up as a register name.
  if ((c >= '0' && c <= '9') || c == '-') return ParseNumber(text).value_or(0);
  // A name that no register has reads 0, not register 0: the scratch register only takes writes.
  const int r = registers.FindByName(text);
  return r != 0 ? registers[r] : 0;
}

int RegisterIndex(const RegisterFile& registers, std::string_view text) {
  text = TrimControls(text);
  if (text.empty()) return 0;
  const char c = text.front();
  if (c >= '0' && c <= '9') {
    auto n = ParseNumber(text);
    // Numeric indexes from 0 to RegisterCount are kept; anything else falls back to 0.
    return (n && *n >= 0 && *n <= RegisterCount) ? *n : 0;
  }
  if (c == '-') return 0;
  return registers.FindByName(text);
}

Operand::Operand(std::string_view text) {
  text = TrimControls(text);
  if (text.empty()) return;
  const char c = text.front();
  if ((c >= '0' && c <= '9') || c == '-') {
    value_ = ParseNumber(text).value_or(0);
  } else {
    byName_ = true;
    name_ = std::string(text);
  }
}

std::int32_t Operand::EvalName(const RegisterFile& registers) const {
  // The name is resolved again only when the register names generation has moved since the last
  // lookup.
  if (generation_ != registers.NamesGeneration()) {
    reg_ = registers.FindByName(name_);
    generation_ = registers.NamesGeneration();
  }
  return reg_ != 0 ? registers[reg_] : 0;
}

RegisterRef::RegisterRef(std::string_view text) {
  text = TrimControls(text);
  if (text.empty()) return;
  const char c = text.front();
  if (c >= '0' && c <= '9') {
    auto n = ParseNumber(text);
    index_ = (n && *n >= 0 && *n <= RegisterCount) ? *n : 0;
  } else if (c != '-') {
    byName_ = true;
    name_ = std::string(text);
  }
}

int RegisterRef::ResolveName(const RegisterFile& registers) const {
  if (generation_ != registers.NamesGeneration()) {
    reg_ = registers.FindByName(name_);
    generation_ = registers.NamesGeneration();
  }
  return reg_;
}

std::string LabelLine(std::string_view label) {
  std::string line;
  line.reserve(label.size() + 1);
  // The colon is added only when missing, so abc and :abc both give :abc.
  if (label.empty() || label.front() != ':') line.push_back(':');
  line.append(label.data(), label.size());
  const std::string_view trimmed = TrimControls(line);
  return std::string(trimmed.data(), trimmed.size());
}

int JumpLabel::Search(const ScriptList& list) const {
  index_ = list.FindLine(line_);
  // The index is stored with the list version it was found in.
  version_ = list.version();
  return index_;
}

}  // namespace mvx
