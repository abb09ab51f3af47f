// Conditional jumps, "loop" and "goto": when they jump and which line they reach.
#include <gtest/gtest.h>

#include "core_fixture.h"

namespace mvx::test {
namespace {

// Runs {line, "inc 1", ":alvo", "inc 2"}: register 1 stays 0 exactly when the line jumped.
struct JumpCase {
  // Value put in register 5 before the line runs.
  std::int32_t reg5;
  std::string line;
  bool jumps;
};

class ConditionalJumpTest : public CoreTest, public ::testing::WithParamInterface<JumpCase> {};

// Register 6 is named "limite" and holds 3, so a comparison can name its value. The line's fields
// are register, value and label.
TEST_P(ConditionalJumpTest, JumpsWhenTheConditionHolds) {
  Exec("def 6,limite");
  R(6) = 3;
  R(5) = GetParam().reg5;
  ASSERT_TRUE(Run({GetParam().line, "inc 1", ":alvo", "inc 2"}));
  EXPECT_EQ(R(1), GetParam().jumps ? 0 : 1);
  EXPECT_EQ(R(2), 1);
}

// Comparisons are signed 32-bit. Fields split at the first comma, and a text with no comma gives
// an empty field. "se= 5,:alvo" therefore compares against "" (0) and jumps to ":alvo". The label
// is trimmed and gets ":" when it has none, and it keeps any later commas. For "goto", the label
// is everything after the first blank, so a second blank becomes part of it.
INSTANTIATE_TEST_SUITE_P(
    Compare, ConditionalJumpTest,
    ::testing::Values(JumpCase{3, "se= 5,3,alvo", true},
                      JumpCase{4, "se= 5,3,alvo", false},
                      JumpCase{4, "se# 5,3,alvo", true},
                      JumpCase{3, "se# 5,3,alvo", false},
                      JumpCase{4, "se> 5,3,alvo", true},
                      JumpCase{3, "se> 5,3,alvo", false},
                      JumpCase{-9, "se> 5,3,alvo", false},
                      JumpCase{2, "se< 5,3,alvo", true},
                      JumpCase{3, "se< 5,3,alvo", false},
                      JumpCase{0, "se> 5,-1,alvo", true},
                      JumpCase{-2147483647 - 1, "se< 5,2147483647,alvo", true},
                      JumpCase{3, "se= 5,:alvo", false},
                      JumpCase{0, "se= 5,:alvo", true},     // v is empty (0), the rest the label
                      JumpCase{0, "se= 5,0,:alvo", true},
                      JumpCase{0, "se= 5,0,alvo", true},      // ":" added when missing
                      JumpCase{0, "se= 5,0,alvo  ", true},    // trimmed
                      JumpCase{0, "se= 5,0, alvo", false},    // ": alvo" is no line
                      JumpCase{0, "se= 5,0,Alvo", false},     // case-sensitive
                      JumpCase{0, "se= 5,0,:alvo,x", false},  // the label keeps its commas
                      JumpCase{0, "se= 5,0,", false},         // no label: nothing
                      JumpCase{0, "se= 5,", false},
                      JumpCase{0, "se= 5", false},
                      JumpCase{0, "se=", false},
                      JumpCase{3, "se= 5,limite,alvo", true},
                      JumpCase{3, "se= 5, 3 ,alvo", true},
                      JumpCase{0, "se= ninguem,0,alvo", true},  // register 0, which is 0
                      JumpCase{0, "se= 5,x,alvo", true},        // an unknown name reads 0
                      JumpCase{0, "goto alvo", true},
                      JumpCase{0, "goto :alvo", true},
                      JumpCase{0, "goto alvo \t", true},
                      JumpCase{0, "goto  alvo", false},  // two blanks: the label ": alvo"
                      JumpCase{0, "goto", false},
                      JumpCase{0, "goto ", false},
                      JumpCase{0, "goto nada", false}));

// "goto  fim" looks for ": fim" and reaches it. That skips "inc 1", and ":fim" below is then
// passed over as a label line.
TEST_F(CoreTest, GotoWithTwoBlanksFindsALabelLineWithABlank) {
  ASSERT_TRUE(Run({"goto  fim", "inc 1", ": fim", "inc 2", ":fim", "inc 3"}));
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{2, 1}, {3, 1}}));
}

// The target line must equal ":fim" exactly, so " :fim" and ":fim " never match. A goto that finds
// no line just goes on to the next line.
TEST_F(CoreTest, LabelLinesAreComparedAsStored) {
  // A label line with blanks around it is never reached.
  ASSERT_TRUE(Run({"goto fim", "inc 1", " :fim", ":fim ", "inc 2"}));
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}, {2, 1}}));
}

TEST_F(CoreTest, AJumpCanGoBackwards) {
  // Traced: the line jumps back while register 1 is below 10, so "inc 1" runs ten times and "inc
  // 2" once.
  ASSERT_TRUE(Run({":topo", "inc 1", "se< 1,10,topo", "inc 2"}));
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 10}, {2, 1}}));
}

// After the run, a jump line sent through Exec answers the index of its label line in the script
// run last, here ":alvo" at 2. It answers -1 when there is no jump or no such label.
TEST_F(CoreTest, ALineOfTheEditorOutsideARunAnswersTheLabelIndex) {
  ASSERT_TRUE(Run({"fim", "x", ":alvo"}));
  EXPECT_EQ(Exec("goto alvo"), 2);
  EXPECT_EQ(Exec("goto nada"), -1);
  EXPECT_EQ(Exec("se= 1,1,alvo"), -1);
  EXPECT_EQ(Exec("se= 1,0,alvo"), 2);
}

// ---- loop ---------------------------------------------------------------------------------------

TEST_F(CoreTest, LoopJumpsWhileTheRegisterWasPositive) {
  // "reg 7,3" sets register 7 to 3. Each loop line with 7 above 0 decrements it and jumps, so "inc
  // 1" runs once more than the three jumps.
  ASSERT_TRUE(Run({"reg 7,3", ":volta", "inc 1", "loop 7,:volta", "inc 2"}));
  // Three jumps (7 becomes 2, 1, 0), the fourth time on to the next line.
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 4}, {2, 1}}));
}

struct LoopCase {
  std::int32_t before;
  std::string line;
  std::int32_t after;
  bool jumps;
};

class LoopTest : public CoreTest, public ::testing::WithParamInterface<LoopCase> {};

// A loop line decrements only a register above 0, and it does so even when the label is not found.
// Without a label field, it neither counts nor jumps.
TEST_P(LoopTest, CountsDownOnlyWhenItJumps) {
  R(7) = GetParam().before;
  ASSERT_TRUE(Run({GetParam().line, "inc 1", ":volta", "inc 2"}));
  EXPECT_EQ(R(7), GetParam().after);
  EXPECT_EQ(R(1), GetParam().jumps ? 0 : 1);
}

// The last case shows that the largest int32 counts down without overflow.
INSTANTIATE_TEST_SUITE_P(Loops, LoopTest,
                         ::testing::Values(LoopCase{1, "loop 7,volta", 0, true},
                                           LoopCase{0, "loop 7,volta", 0, false},
                                           LoopCase{-2, "loop 7,volta", -2, false},
                                           LoopCase{5, "loop 7,:volta", 4, true},
                                           LoopCase{5, "loop 7,nada", 4, false},  // counts, no label
                                           LoopCase{5, "loop 7,", 5, false},
                                           LoopCase{5, "loop 7", 5, false},
                                           LoopCase{2147483647, "loop 7,volta", 2147483646, true}));

}  // namespace
}  // namespace mvx::test
