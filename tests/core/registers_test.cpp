// The register commands: arithmetic that wraps, division and its failures, naming, LastRegister.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "core_fixture.h"

namespace mvx::test {
namespace {

// The limits of std::int32_t. The wrapping cases below start from them or land on them; for
// example, kMax plus 1 reads kMin.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// One arithmetic case. Register 1 holds `before`, `line` runs once, and register 1 must then hold
// `after`.
struct ArithmeticCase {
  std::int32_t before;  // register 1
  std::string line;
  std::int32_t after;
};

class ArithmeticTest : public CoreTest, public ::testing::WithParamInterface<ArithmeticCase> {};

// Register 1 is written directly through the fixture, so each case starts only from its own value.
// Every arithmetic line must return -1 from Exec.
TEST_P(ArithmeticTest, OnSigned32BitsWrapping) {
  R(1) = GetParam().before;
  EXPECT_EQ(Exec(GetParam().line), -1);
  EXPECT_EQ(R(1), GetParam().after);
}

// Worked wraps: 65537*65537 is 2^32+131073, so the register keeps 131073. kMax+kMax is 2^32-2,
// which reads -2. 0xFFFFFFFF reads as -1. "abc" names nothing and reads 0. An empty value leaves
// the 5 in place. Division truncates toward zero, so -7/2 is -3. kMin*-1 wraps back to kMin.
INSTANTIATE_TEST_SUITE_P(
    Commands, ArithmeticTest,
    ::testing::Values(ArithmeticCase{5, "reg 1,-7", -7},
                      ArithmeticCase{5, "reg 1,0xFFFFFFFF", -1},
                      ArithmeticCase{5, "reg 1,$FF", 0},  // a name in an operand
                      ArithmeticCase{5, "reg 1,", 5},
                      ArithmeticCase{5, "reg 1,abc", 0},
                      ArithmeticCase{5, "add 1,3", 8},
                      ArithmeticCase{5, "add 1,-8", -3},
                      ArithmeticCase{kMax, "add 1,1", kMin},
                      ArithmeticCase{kMax, "add 1,2147483647", -2},
                      ArithmeticCase{5, "sub 1,8", -3},
                      ArithmeticCase{kMin, "sub 1,1", kMax},
                      ArithmeticCase{0, "sub 1,-2147483648", kMin},
                      ArithmeticCase{7, "mul 1,-6", -42},
                      ArithmeticCase{65536, "mul 1,65536", 0},
                      ArithmeticCase{65537, "mul 1,65537", 131073},
                      ArithmeticCase{kMin, "mul 1,-1", kMin},
                      ArithmeticCase{kMax, "mul 1,2", -2},
                      ArithmeticCase{7, "div 1,2", 3},
                      ArithmeticCase{-7, "div 1,2", -3},
                      ArithmeticCase{7, "div 1,-2", -3},
                      ArithmeticCase{-7, "div 1,-2", 3},
                      ArithmeticCase{1, "div 1,2", 0},
                      ArithmeticCase{kMin, "div 1,1", kMin},
                      ArithmeticCase{kMin, "div 1,2", kMin / 2},
                      ArithmeticCase{kMax, "div 1,-1", -kMax},
                      ArithmeticCase{kMax, "inc 1", kMin},
                      ArithmeticCase{kMin, "dec 1", kMax},
                      ArithmeticCase{-1, "inc 1", 0},
                      ArithmeticCase{0, "dec 1", -1},
                      ArithmeticCase{5, "add 1", 5},
                      ArithmeticCase{5, "add 1,", 5}));

// A division line that must throw ScriptError, with the dividend that register 1 holds before it
// runs.
struct DivFailCase {
  std::int32_t before;
  std::string line;
};

class DivisionFailureTest : public CoreTest, public ::testing::WithParamInterface<DivFailCase> {};

// The line must fail without touching register 1. LastRegister must still read 1, so the target
// register is resolved before the division fails.
TEST_P(DivisionFailureTest, FailsAndKeepsTheRegister) {
  R(1) = GetParam().before;
  R(0) = 9;  // an unknown name reads 0, not register 0
  EXPECT_THROW(Exec(GetParam().line), ScriptError);
  EXPECT_EQ(R(1), GetParam().before);
  EXPECT_EQ(S().LastRegister, 1);
}

// Divisors that fail: a literal 0, a padded 0, operands that read 0 ("abc", "-", an unknown name),
// and kMin divided by -1 (also written 0xFFFFFFFF). That quotient, 2147483648, does not fit in 32
// bits.
INSTANTIATE_TEST_SUITE_P(Failures, DivisionFailureTest,
                         ::testing::Values(DivFailCase{17, "div 1,0"},
                                           DivFailCase{17, "div 1, 0 "},
                                           DivFailCase{17, "div 1,abc"},
                                           DivFailCase{17, "div 1,-"},
                                           DivFailCase{17, "div 1,nada"},
                                           DivFailCase{0, "div 1,0"},
                                           DivFailCase{kMin, "div 1,-1"},
                                           DivFailCase{kMin, "div 1,0xFFFFFFFF"}));

// "zero" names register 4, which still holds 0. Dividing by the name fails just as dividing by a
// literal 0 does.
TEST_F(CoreTest, DivFailureThroughANamedZeroRegister) {
  Exec("def 4,zero");
  R(1) = 3;
  EXPECT_THROW(Exec("div 1,zero"), ScriptError);
  EXPECT_EQ(R(1), 3);
}

// ---- LastRegister -----------------------------------------------------------------------------

struct LastCase {
  std::string line;
  // Every case starts from 42, so a 42 afterwards means the line resolved no register.
  std::int32_t last;  // LastRegister afterwards, starting from 42
};

class LastRegisterTest : public CoreTest, public ::testing::WithParamInterface<LastCase> {};

// LastRegister is reset after the def so that the def's own reference does not leak into the case.
TEST_P(LastRegisterTest, SetAsSoonAsTheReferenceIsResolved) {
  S().LastRegister = 42;
  Exec("def 12,doze");
  S().LastRegister = 42;
  Exec(GetParam().line);
  EXPECT_EQ(S().LastRegister, GetParam().last);
}

// "reg 7" has no comma, so its register field is empty and reads as register 0, giving 0.
// Out-of-range references such as 300 or -1 also give 0. "doze" resolves to register 12. Lines
// with no register operand, like "goto x" and "str= 5", leave 42.
INSTANTIATE_TEST_SUITE_P(
    Lines, LastRegisterTest,
    ::testing::Values(LastCase{"reg 7,1", 7}, LastCase{"reg 7,", 7}, LastCase{"reg 7", 0},
                      LastCase{"reg", 42}, LastCase{"reg ", 42}, LastCase{"add 8,", 8},
                      LastCase{"sub 9,", 9}, LastCase{"mul 10,", 10}, LastCase{"div 11,", 11},
                      LastCase{"rnd 13,", 13}, LastCase{"inc 14", 14}, LastCase{"dec 15", 15},
                      LastCase{"inc 300", 0}, LastCase{"dec -1", 0}, LastCase{"def 16,", 16},
                      LastCase{"se= 17,", 17}, LastCase{"se# 18,1,", 18},
                      LastCase{"se> 19,1,x", 19}, LastCase{"se< 20,", 20},
                      LastCase{"loop 21,", 21}, LastCase{"reg doze,1", 12},
                      LastCase{"inc doze", 12}, LastCase{"goto x", 42}, LastCase{"str= 5", 42}));

// NonZero afterwards proves that no other register changed either, register 0 included.
TEST_F(CoreTest, AMissingValueChangesNoRegister) {
  for (const char* line : {"reg 7,", "add 7,", "sub 7,", "mul 7,", "div 7,", "rnd 7,"}) {
    R(7) = 5;
    Exec(line);
    EXPECT_EQ(R(7), 5) << line;
  }
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{7, 5}}));
}

// ---- rnd --------------------------------------------------------------------------------------------

TEST_F(CoreTest, RndStaysWithinZeroToNMinusOne) {
  // 300 draws of "rnd 1,6" must stay within 0..5 and show more than one value. Bounds 0 and 1 both
  // give 0. A bound read through a name holding 2 gives 0 or 1.
  std::set<std::int32_t> seen;
  for (int i = 0; i < 300; ++i) {
    Exec("rnd 1,6");
    ASSERT_GE(R(1), 0);
    ASSERT_LE(R(1), 5);
    seen.insert(R(1));
  }
  EXPECT_GT(seen.size(), 1u);
  R(2) = 9;
  Exec("rnd 2,0");
  EXPECT_EQ(R(2), 0);
  R(2) = 9;
  Exec("rnd 2,1");
  EXPECT_EQ(R(2), 0);
  Exec("def 3,lados");
  R(3) = 2;
  for (int i = 0; i < 50; ++i) {
    Exec("rnd 4,lados");
    ASSERT_TRUE(R(4) == 0 || R(4) == 1);
  }
  Exec("rnd 5,-4");  // left open; it must not fail
  Exec("rnd 5,-2147483648");
  Exec("rnd 5,2147483647");
  EXPECT_GE(R(5), 0);
}

// ---- def --------------------------------------------------------------------------------------------

TEST_F(CoreTest, DefNamesARegisterForEveryOperand) {
  // "add vidas,vidas" doubles 2 to 4. Once the name is " vidas", "vidas" resolves to nothing, so
  // the later add lands in register 0.
  Exec("def 3,vidas");
  Exec("add vidas,2");
  Exec("add vidas,vidas");
  EXPECT_EQ(R(3), 4);
  Exec("def 3, vidas");  // a name beginning with a blank: no trimmed operand matches it
  EXPECT_EQ(S().Registers.Name(3), " vidas");
  Exec("add vidas,2");
  EXPECT_EQ(R(3), 4);
  EXPECT_EQ(R(0), 2);
}

TEST_F(CoreTest, DefTakesTheWholeRestUnchanged) {
  Exec("def 4,a,b c ");
  EXPECT_EQ(S().Registers.Name(4), "a,b c ");
  Exec("def 5,");
  EXPECT_EQ(S().Registers.Name(5), "");
  Exec("def 4");  // as with "reg 5": the empty register field is register 0, "4" the name
  EXPECT_EQ(S().Registers.Name(4), "a,b c ");
  EXPECT_EQ(S().Registers.Name(0), "4");
  // Register 300 is out of range and resolves to register 0, so register 0 takes the name "x".
  Exec("def 300,x");
  EXPECT_EQ(S().Registers.Name(0), "x");
  Exec("inc x");  // name 0 is never searched: the write still lands in register 0
  EXPECT_EQ(R(0), 1);
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{0, 1}}));
}

// With "ouro" on registers 9 and 4, register 4 wins. After 4 is renamed, the name finds 9.
TEST_F(CoreTest, TwoRegistersWithOneNameReadTheLower) {
  Exec("def 9,ouro");
  Exec("def 4,ouro");
  Exec("reg ouro,5");
  EXPECT_EQ(R(4), 5);
  EXPECT_EQ(R(9), 0);
  Exec("def 4,prata");
  Exec("reg ouro,6");
  EXPECT_EQ(R(9), 6);
}

// "300", "99999999999" and "5,1" each resolve to register 0. That is two increments and one
// decrement, leaving 1. A name containing a blank still matches as a whole.
TEST_F(CoreTest, IncAndDecTakeTheWholeArgument) {
  Exec("inc 300");
  Exec("inc 99999999999");
  Exec("dec 5,1");
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{0, 1}}));  // two up, one down
  Exec("def 6,uma var");
  Exec("inc uma var");
  EXPECT_EQ(R(6), 1);
}

}  // namespace
}  // namespace mvx::test
