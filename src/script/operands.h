// The operand conventions every script command shares: fields, numbers, register references,
// numeric operands and jump labels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/script_list.h"

namespace mvx {

class RegisterFile;

// Takes the next field: the text before the first "," (the rest becomes the text after it), or
// an empty field when the rest holds no "," (the rest then stays as it was).
std::string_view TakeField(std::string_view& rest);

// A number as scripts write it: decimal with an optional sign (fitting 32 bits), or up to eight
// hexadecimal digits behind "$", "0x", "0X", "x" or "X". Blanks may precede it.
std::optional<std::int32_t> ParseNumber(std::string_view text);

// The value of a numeric operand: a number, or the value of the first register with that name.
std::int32_t EvalOperand(const RegisterFile& registers, std::string_view text);

// The register (0..250) a reference designates; 0 for anything invalid.
int RegisterIndex(const RegisterFile& registers, std::string_view text);

// A numeric operand parsed once. A name is looked up again only when some register name has
// changed since the last lookup.
class Operand {
 public:
  Operand() = default;
  explicit Operand(std::string_view text);
  std::int32_t Eval(const RegisterFile& registers) const {
    return byName_ ? EvalName(registers) : value_;
  }

 private:
  std::int32_t EvalName(const RegisterFile& registers) const;

  bool byName_ = false;
  std::int32_t value_ = 0;
  std::string name_;
  mutable std::uint64_t generation_ = 0;
  mutable int reg_ = 0;
};

// A register reference parsed once, with the same name cache.
class RegisterRef {
 public:
  RegisterRef() = default;
  explicit RegisterRef(std::string_view text);
  int Resolve(const RegisterFile& registers) const {
    return byName_ ? ResolveName(registers) : index_;
  }

 private:
  int ResolveName(const RegisterFile& registers) const;

  bool byName_ = false;
  int index_ = 0;
  std::string name_;
  mutable std::uint64_t generation_ = 0;
  mutable int reg_ = 0;
};

// The label line a jump looks for: ":" put in front when missing, then trimmed.
std::string LabelLine(std::string_view label);

// A jump target parsed once; the line found is cached for one version of one list.
class JumpLabel {
 public:
  JumpLabel() = default;
  explicit JumpLabel(std::string_view label) : line_(LabelLine(label)) {}
  // The index of the first line equal to the label, or -1.
  int Find(const ScriptList& list) const {
    return version_ == list.version() ? index_ : Search(list);
  }

 private:
  int Search(const ScriptList& list) const;

  std::string line_;
  mutable std::uint64_t version_ = 0;
  mutable int index_ = -1;
};

}  // namespace mvx
