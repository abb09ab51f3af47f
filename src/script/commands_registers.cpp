// Registers, text buffer and control flow.
#include <cstdint>
#include <limits>

#include "game/cp1252.h"
#include "game/game.h"
#include "parser/find_object.h"
#include "parser/messages.h"
#include "script/commands.h"
#include "script/execute_line.h"
#include "script/line_code.h"

namespace mvx {

namespace {

// Keeps the low 32 bits of a 64-bit result as a signed value, so arithmetic wraps instead of
// overflowing: 2147483647 + 1 gives 0x80000000, which reads back as -2147483648.
std::int32_t Wrap(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

// Resolves the register of a prepared line and records it as the last register addressed.
int Target(Game& g, const LineCode& c) {
  // The register is recorded even when the line stops after its register field, so "reg 5" alone
  // still makes register 5 the last one addressed.
  const int r = c.reg.Resolve(g.State().Registers);
  g.State().LastRegister = r;
  return r;
}

// The label is looked up in the list that is running now, and the answer is the index of the next
// line to run.
int Jump(Game& g, const JumpLabel& label) { return label.Find(g.ActiveList()); }

template <class Op>
int Arithmetic(Game& g, const LineCode& c, Op op) {
  // parts counts the fields the prepare step found: 0 does nothing, 1 only records the register,
  // and 2 also applies the operation.
  if (c.parts == 0) return kNextLine;
  const int r = Target(g, c);
  if (c.parts < 2) return kNextLine;
  RegisterFile& regs = g.State().Registers;
  const std::int32_t v = c.value.Eval(regs);
  regs[r] = op(regs[r], v);
  return kNextLine;
}

template <class Pred>
int Compare(Game& g, const LineCode& c, Pred holds) {
  if (c.parts == 0) return kNextLine;
  const int r = Target(g, c);
  // Without a label the comparison is not even evaluated, so a line missing its third field never
  // jumps.
  if (c.parts < 3) return kNextLine;
  const RegisterFile& regs = g.State().Registers;
  if (!holds(regs[r], c.value.Eval(regs))) return kNextLine;
  return Jump(g, c.label);
}

}  // namespace

// ---- preparing lines ------------------------------------------------------------------------

void PrepareRegisterValue(LineCode& c) {
  // The first field is the register. Everything after the first comma is kept whole, both as an
  // operand and as raw text, and def uses that text as the name: "def 5,score" gives register
  // field 5 and text "score".
  std::string_view rest = c.args;
  if (rest.empty()) return;
  c.reg = RegisterRef(TakeField(rest));
  c.parts = 1;
  if (rest.empty()) return;
  c.value = Operand(rest);
  c.text = std::string(rest);
  c.parts = 2;
}

void PrepareRegisterOnly(LineCode& c) {
  if (c.args.empty()) return;
  c.reg = RegisterRef(c.args);
  c.parts = 1;
}

// The label is all the text after the second comma, so "se= 3,10,done" compares register 3 with 10
// and keeps "done" as the label.
void PrepareCompare(LineCode& c) {
  std::string_view rest = c.args;
  if (rest.empty()) return;
  c.reg = RegisterRef(TakeField(rest));
  c.parts = 1;
  if (rest.empty()) return;
  c.value = Operand(TakeField(rest));
  c.parts = 2;
  if (rest.empty()) return;
  c.label = JumpLabel(rest);
  c.parts = 3;
}

void PrepareLoop(LineCode& c) {
  std::string_view rest = c.args;
  if (rest.empty()) return;
  c.reg = RegisterRef(TakeField(rest));
  c.parts = 1;
  if (rest.empty()) return;
  c.label = JumpLabel(rest);
  c.parts = 2;
}

void PrepareGoto(LineCode& c) {
  if (c.args.empty()) return;
  c.label = JumpLabel(c.args);
  c.parts = 1;
}

// ---- register commands ----------------------------------------------------------------------

int CmdReg(Game& g, const LineCode& c) {
  return Arithmetic(g, c, [](std::int32_t, std::int32_t v) { return v; });
}

int CmdRnd(Game& g, const LineCode& c) {
  // Draws from the game's random engine, so the sequence depends on how that engine is seeded;
  // "rnd 4,6" stores a value from 0 to 5.
  return Arithmetic(g, c, [&g](std::int32_t, std::int32_t n) -> std::int32_t {
    if (n <= 0) return 0;  // no number lies from 0 to n-1
    std::uniform_int_distribution<std::int32_t> d(0, n - 1);
    return d(g.Random());
  });
}

int CmdAdd(Game& g, const LineCode& c) {
  return Arithmetic(g, c, [](std::int32_t a, std::int32_t v) { return Wrap(std::int64_t(a) + v); });
}

int CmdSub(Game& g, const LineCode& c) {
  return Arithmetic(g, c, [](std::int32_t a, std::int32_t v) { return Wrap(std::int64_t(a) - v); });
}

int CmdMul(Game& g, const LineCode& c) {
  return Arithmetic(g, c, [](std::int32_t a, std::int32_t v) { return Wrap(std::int64_t(a) * v); });
}

int CmdDiv(Game& g, const LineCode& c) {
  // Both checks come before dividing. A zero divisor stops the run with a ScriptError, and so does
  // -2147483648 / -1, whose quotient 2147483648 does not fit. Otherwise C++ truncates toward zero,
  // so -7 / 2 gives -3.
  return Arithmetic(g, c, [](std::int32_t a, std::int32_t v) {
    if (v == 0) throw ScriptError(std::string("Divisão por zero."_w));
    if (v == -1 && a == std::numeric_limits<std::int32_t>::min())
      throw ScriptError(std::string("Estouro na divisão: o resultado não cabe em 32 bits."_w));
    return a / v;
  });
}

int CmdInc(Game& g, const LineCode& c) {
  if (c.parts == 0) return kNextLine;
  const int r = Target(g, c);
  RegisterFile& regs = g.State().Registers;
  regs[r] = Wrap(std::int64_t(regs[r]) + 1);
  return kNextLine;
}

int CmdDec(Game& g, const LineCode& c) {
  if (c.parts == 0) return kNextLine;
  const int r = Target(g, c);
  RegisterFile& regs = g.State().Registers;
  regs[r] = Wrap(std::int64_t(regs[r]) - 1);
  return kNextLine;
}

int CmdDef(Game& g, const LineCode& c) {
  if (c.parts == 0) return kNextLine;
  const int r = Target(g, c);
  if (c.parts < 2) return kNextLine;
  g.State().Registers.SetName(r, c.text);
  return kNextLine;
}

// ---- jumps ----------------------------------------------------------------------------------

int CmdSeEqual(Game& g, const LineCode& c) {
  return Compare(g, c, [](std::int32_t a, std::int32_t v) { return a == v; });
}
int CmdSeDiffer(Game& g, const LineCode& c) {
  return Compare(g, c, [](std::int32_t a, std::int32_t v) { return a != v; });
}
int CmdSeGreater(Game& g, const LineCode& c) {
  return Compare(g, c, [](std::int32_t a, std::int32_t v) { return a > v; });
}
int CmdSeLess(Game& g, const LineCode& c) {
  return Compare(g, c, [](std::int32_t a, std::int32_t v) { return a < v; });
}

int CmdLoop(Game& g, const LineCode& c) {
  if (c.parts == 0) return kNextLine;
  const int r = Target(g, c);
  if (c.parts < 2) return kNextLine;
  RegisterFile& regs = g.State().Registers;
  // Counts down only from a positive value. A register holding 3 jumps three times (3 to 2, 2 to
  // 1, 1 to 0), and the fourth pass falls through. Zero or a negative value never jumps and is
  // left unchanged.
  if (regs[r] < 1) return kNextLine;
  regs[r] = regs[r] - 1;
  return Jump(g, c.label);
}

int CmdGoto(Game& g, const LineCode& c) {
  if (c.parts == 0) return kNextLine;
  return Jump(g, c.label);
}

// Answers an index one past the last line of the active list as the next line, so no line after
// this one runs.
int CmdFim(Game& g, const LineCode&) { return static_cast<int>(g.ActiveList().size()); }

int CmdScript(Game& g, const LineCode& c) {
  if (c.args.empty()) return kNextLine;
  // The raw argument text is passed on as the script name, and the current run ends here.
  g.HandOver(c.args);
  return kEndRun;
}

// ---- text buffer ----------------------------------------------------------------------------

std::string ExpandWord(Game& g, std::string_view word) {
  GameState& s = g.State();
  // Registers 32 and 33 give the noun for obj1 and obj2. FindObjectOfNoun leaves a 1-based record
  // number in register 30, so that value minus one indexes the object record. With no noun or no
  // object found, the word itself is returned.
  auto object = [&](int nounRegister) -> std::string {
    if (s.Registers[nounRegister] != 0) {
      FindObjectOfNoun(g, s.Registers[nounRegister]);
      if (s.Registers[30] != 0)
        return std::string(" ").append(s.ObjectField(s.Registers[30] - 1, kObjDescription));
    }
    return std::string(word);
  };
  if (word == "obj1") return object(32);
  if (word == "obj2") return object(33);
  // A found name expands to a space plus the register's decimal value. FindByName answering 0
  // means no match, so register 0 cannot be reached by name.
  if (const int r = s.Registers.FindByName(word); r != 0)
    return std::string(" ").append(std::to_string(s.Registers[r]));
  return std::string(word);
}

int CmdStrSet(Game& g, const LineCode& c) {
  g.State().TextBuffer = c.args;
  return kNextLine;
}

int CmdStrAdd(Game& g, const LineCode& c) {
  // Expansions bring their own leading space but an unmatched word does not. After "str= Score",
  // "str+ pts" with pts naming a register that holds 12 gives "Score 12", while "str+ s" gives
  // "Scores".
  g.State().TextBuffer += ExpandWord(g, c.args);
  return kNextLine;
}

int CmdStrShow(Game& g, const LineCode&) {
  PutMessage(g, g.State().TextBuffer);
  g.State().TextBuffer.clear();
  return kNextLine;
}

}  // namespace mvx
