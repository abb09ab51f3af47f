// The operand rules: fields, numbers, numeric operands, register references and label lines.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "game/game_state.h"
#include "script/operands.h"

namespace mvx::test {
namespace {

// Bounds of int32, used for the overflow cases.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// ---- fields -------------------------------------------------------------------------------------

struct FieldCase {
  // `text` is the input, `field` the text before the first comma and `rest` what is left after
  // that comma.
  const char* text;
  const char* field;
  const char* rest;
};

class TakeFieldTest : public ::testing::TestWithParam<FieldCase> {};

// With no comma, the field is "" and the whole text stays as the rest, as with "5". Blanks are
// never trimmed here.
TEST_P(TakeFieldTest, TakesTheTextBeforeTheFirstComma) {
  std::string_view rest = GetParam().text;
  EXPECT_EQ(TakeField(rest), GetParam().field);
  EXPECT_EQ(rest, GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(Fields, TakeFieldTest,
                         ::testing::Values(FieldCase{"5,10", "5", "10"},
                                           FieldCase{"5", "", "5"},
                                           FieldCase{",x", "", "x"},
                                           FieldCase{"a,b,c", "a", "b,c"},
                                           FieldCase{"a,", "a", ""},
                                           FieldCase{" a , b ", " a ", " b "},
                                           FieldCase{"", "", ""}));

// ---- numbers ------------------------------------------------------------------------------------

struct NumberCase {
  // nullopt means the text is rejected.
  const char* text;
  std::optional<std::int32_t> value;
};

class ParseNumberTest : public ::testing::TestWithParam<NumberCase> {};

// Leading blanks are allowed but trailing ones are not, and a sign is allowed only on decimal
// numbers. "0x", "0X", "$", "x" and "X" start hexadecimal. Up to eight hex digits wrap into int32,
// so "$FFFFFFFF" is -1 and "$80000000" is kMin. Decimal text outside int32, or a ninth hex digit,
// is rejected.
TEST_P(ParseNumberTest, ReadsDecimalAndHexadecimal) {
  EXPECT_EQ(ParseNumber(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ParseNumberTest,
    ::testing::Values(NumberCase{"12", 12}, NumberCase{"-12", -12}, NumberCase{"+12", 12},
                      NumberCase{"007", 7}, NumberCase{"0", 0}, NumberCase{"-0", 0},
                      NumberCase{"  12", 12}, NumberCase{"12 ", std::nullopt},
                      NumberCase{"1 2", std::nullopt}, NumberCase{"1a", std::nullopt},
                      NumberCase{"2147483647", kMax}, NumberCase{"2147483648", std::nullopt},
                      NumberCase{"-2147483648", kMin}, NumberCase{"-2147483649", std::nullopt},
                      NumberCase{"99999999999", std::nullopt},
                      NumberCase{"99999999999999999999999", std::nullopt},
                      NumberCase{"0x1A", 26}, NumberCase{"0X1a", 26}, NumberCase{"$FF", 255},
                      NumberCase{"$ff", 255}, NumberCase{"x10", 16}, NumberCase{"X10", 16},
                      NumberCase{"$FFFFFFFF", -1}, NumberCase{"$80000000", kMin},
                      NumberCase{"$7FFFFFFF", kMax}, NumberCase{"0x00000001", 1},
                      NumberCase{"$123456789", std::nullopt}, NumberCase{"$", std::nullopt},
                      NumberCase{"0x", std::nullopt}, NumberCase{"$G", std::nullopt},
                      NumberCase{"0x-1", std::nullopt}, NumberCase{"-$1", std::nullopt},
                      NumberCase{"+-1", std::nullopt}, NumberCase{"-", std::nullopt},
                      NumberCase{"+", std::nullopt}, NumberCase{"", std::nullopt},
                      NumberCase{"  ", std::nullopt}, NumberCase{"1.5", std::nullopt},
                      NumberCase{"1e3", std::nullopt}));

// ---- EvalOperand and RegisterIndex ----------------------------------------------------------------

// Registers for the tables: 3 and 9 are both named "vidas" (3 holds 30, 9 holds 90), 5 is "$10"
// holding 50, 6 is "x1A" holding 60, 7 is "+5" holding 70, 8 is "minha var" holding 80.
RegisterFile Named() {
  RegisterFile r;
  r[3] = 30;
  r[9] = 90;
  r[5] = 50;
  r[6] = 60;
  r[7] = 70;
  r[8] = 80;
  // Register 0 holds 1000, so any case answering 0 shows that an unknown name does not read
  // register 0.
  r[0] = 1000;
  r.SetName(3, "vidas");
  r.SetName(9, "vidas");
  r.SetName(5, "$10");
  r.SetName(6, "x1A");
  r.SetName(7, "+5");
  r.SetName(8, "minha var");
  return r;
}

struct OperandCase {
  const char* text;
  std::int32_t value;  // EvalOperand
  int index;           // RegisterIndex
};

class OperandTest : public ::testing::TestWithParam<OperandCase> {};

// Operands are trimmed of blanks, tabs, CR and LF. A number is its own value. It is a register
// index only from 0 to 250, and anything outside that range gives index 0. "$10", "x1A" and "+5"
// resolve here through their names. Text that is neither a number nor a known name gives 0 for
// both.
TEST_P(OperandTest, ValueAndRegister) {
  const RegisterFile r = Named();
  const OperandCase& c = GetParam();
  EXPECT_EQ(EvalOperand(r, c.text), c.value) << "EvalOperand(" << c.text << ")";
  EXPECT_EQ(RegisterIndex(r, c.text), c.index) << "RegisterIndex(" << c.text << ")";
  // The prepared forms give the same answers.
  EXPECT_EQ(Operand(c.text).Eval(r), c.value) << "Operand(" << c.text << ")";
  EXPECT_EQ(RegisterRef(c.text).Resolve(r), c.index) << "RegisterRef(" << c.text << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Operands, OperandTest,
    ::testing::Values(OperandCase{"", 0, 0},
                      OperandCase{"   ", 0, 0},
                      OperandCase{"12", 12, 12},
                      OperandCase{"  12  ", 12, 12},
                      OperandCase{"\t12\r\n", 12, 12},
                      OperandCase{"250", 250, 250},
                      OperandCase{"251", 251, 0},
                      OperandCase{"0", 0, 0},
                      OperandCase{"-3", -3, 0},
                      OperandCase{"-0", 0, 0},
                      OperandCase{"-vidas", 0, 0},
                      OperandCase{"12abc", 0, 0},
                      OperandCase{"5x", 0, 0},
                      OperandCase{"0x10", 16, 16},
                      OperandCase{"0xFA", 250, 250},
                      OperandCase{"0xFB", 251, 0},
                      OperandCase{"0xFFFFFFFF", -1, 0},
                      OperandCase{"99999999999", 0, 0},
                      OperandCase{"2147483648", 0, 0},
                      OperandCase{"vidas", 30, 3},
                      OperandCase{" vidas ", 30, 3},
                      OperandCase{"Vidas", 0, 0},  // no such name: 0, whatever register 0 holds
                      OperandCase{"$10", 50, 5},
                      OperandCase{"x1A", 60, 6},
                      OperandCase{"+5", 70, 7},
                      OperandCase{"$11", 0, 0},
                      OperandCase{"minha var", 80, 8},
                      OperandCase{"minha  var", 0, 0}));

// The value of an unknown name is 0 itself, not whatever register 0 holds.
TEST(Operand, AnUnknownNameReadsZeroEvenWhenRegisterZeroIsNot) {
  RegisterFile r;
  r[0] = 42;
  EXPECT_EQ(EvalOperand(r, "ninguem"), 0);
  EXPECT_EQ(Operand("ninguem").Eval(r), 0);
  EXPECT_EQ(RegisterIndex(r, "ninguem"), 0);
}

// Names are resolved on each call, not when the Operand or RegisterRef is built. A later name on a
// lower register therefore takes over, and after ResetNumbered nothing is found.
TEST(Operand, PreparedNamesFollowRenaming) {
  RegisterFile r;
  r[3] = 30;
  r[4] = 40;
  const Operand v("x");
  const RegisterRef ref("x");
  EXPECT_EQ(v.Eval(r), 0);
  EXPECT_EQ(ref.Resolve(r), 0);
  r.SetName(4, "x");
  EXPECT_EQ(v.Eval(r), 40);
  EXPECT_EQ(ref.Resolve(r), 4);
  r.SetName(3, "x");
  EXPECT_EQ(v.Eval(r), 30);
  EXPECT_EQ(ref.Resolve(r), 3);
  r.ResetNumbered();
  EXPECT_EQ(ref.Resolve(r), 0);
}

// One prepared reference resolves against each register file on its own, with no answer carried
// from one file to the other.
TEST(Operand, PreparedNamesNeverMixUpTwoRegisterFiles) {
  RegisterFile a;
  RegisterFile b;
  a[3] = 30;
  b[7] = 70;
  a.SetName(3, "x");
  b.SetName(7, "x");
  const RegisterRef ref("x");
  EXPECT_EQ(ref.Resolve(a), 3);
  EXPECT_EQ(ref.Resolve(b), 7);
  EXPECT_EQ(ref.Resolve(a), 3);
}

// ---- label lines ----------------------------------------------------------------------------------

struct LabelCase {
  // `label` is the jump's label text and `line` the label line it must match.
  const char* label;
  const char* line;
};

class LabelLineTest : public ::testing::TestWithParam<LabelCase> {};

// ":" is added only when the text does not already start with one, and trimming comes after. A
// leading blank therefore survives, as in " fim" to ": fim". An empty label gives ":".
TEST_P(LabelLineTest, PutsTheColonInFrontThenTrims) {
  EXPECT_EQ(LabelLine(GetParam().label), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelLineTest,
                         ::testing::Values(LabelCase{"fim", ":fim"}, LabelCase{":fim", ":fim"},
                                           LabelCase{" fim", ": fim"}, LabelCase{"fim  ", ":fim"},
                                           LabelCase{":fim\t\r", ":fim"}, LabelCase{" :fim", ": :fim"},
                                           LabelCase{"", ":"}, LabelCase{"a,b", ":a,b"},
                                           LabelCase{"::x", "::x"}));

}  // namespace
}  // namespace mvx::test
