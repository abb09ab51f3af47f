// The two timers: the game clock and countdown of Timer1, and Timer2's runtime script in script
// mode and in label mode.
#include <gtest/gtest.h>

#include "core_fixture.h"

namespace mvx::test {
namespace {

// ---- Timer1: the clock --------------------------------------------------------------------------

struct ClockCase {
  std::int32_t seconds, minutes, hours, days;       // registers 21, 11, 12, 13 before the tick
  std::int32_t seconds2, minutes2, hours2, days2;   // after it
};

class ClockTest : public CoreTest, public ::testing::WithParamInterface<ClockCase> {};

// One OnTimer1 tick adds 1 to register 21; only at exactly 59 does it wrap to 0 and carry into
// register 11, which carries the same way into 12, and 12 carries into 13 only at exactly 23. So
// 59,59,23,1 becomes 0,0,0,2.
TEST_P(ClockTest, OneTick) {
  const ClockCase& c = GetParam();
  R(21) = c.seconds;
  R(11) = c.minutes;
  R(12) = c.hours;
  R(13) = c.days;
  G().OnTimer1();
  EXPECT_EQ(R(21), c.seconds2);
  EXPECT_EQ(R(11), c.minutes2);
  EXPECT_EQ(R(12), c.hours2);
  EXPECT_EQ(R(13), c.days2);
}

// A value above its top or below 0 never carries: 75 minutes with 59 seconds become 76 minutes
// while the hours stay.
INSTANTIATE_TEST_SUITE_P(
    Carries, ClockTest,
    ::testing::Values(ClockCase{0, 0, 0, 0, 1, 0, 0, 0},
                      ClockCase{58, 7, 3, 1, 59, 7, 3, 1},
                      ClockCase{59, 7, 3, 1, 0, 8, 3, 1},
                      ClockCase{59, 59, 3, 1, 0, 0, 4, 1},
                      ClockCase{59, 59, 22, 1, 0, 0, 23, 1},
                      ClockCase{59, 59, 23, 1, 0, 0, 0, 2},
                      ClockCase{59, 59, 23, 999, 0, 0, 0, 1000},
                      // Set beyond its range by a script: it counts on without carrying.
                      ClockCase{75, 0, 0, 0, 76, 0, 0, 0},
                      ClockCase{60, 0, 0, 0, 61, 0, 0, 0},
                      ClockCase{-5, 0, 0, 0, -4, 0, 0, 0},
                      ClockCase{59, 75, 0, 0, 0, 76, 0, 0},
                      ClockCase{59, 59, 30, 0, 0, 0, 31, 0},
                      ClockCase{59, 58, 23, 0, 0, 59, 23, 0}));

TEST_F(CoreTest, ClockCountsAnHourOfTicks) {
  // 3661 ticks from all zeros make one hour, one minute and one second.
  for (int i = 0; i < 3600 + 61; ++i) G().OnTimer1();
  EXPECT_EQ(R(12), 1);
  EXPECT_EQ(R(11), 1);
  EXPECT_EQ(R(21), 1);
}

// ---- Timer1: countdown and slot 10 --------------------------------------------------------------

class CountdownTest : public CoreTest {
 protected:
  void SetUp() override {
    // "tique" increments register 50, so register 50 counts the runs of slot 10.
    folder.Script("tique", {"inc 50"});
    S().FunctionSlots[10] = "tique";
  }
};

TEST_F(CountdownTest, SlotTenRunsFromTheTickThatReachesZeroOn) {
  // Register 14 drops by 1 per tick while positive; slot 10 runs on each tick that ends with it at
  // 0, including the one that reaches 0: from 3 the values are 2, 1, 0, 0, 0 and the runs 0, 0, 1,
  // 2, 3.
  R(14) = 3;
  std::vector<std::int32_t> countdown, runs;
  for (int i = 0; i < 5; ++i) {
    G().OnTimer1();
    countdown.push_back(R(14));
    runs.push_back(R(50));
  }
  EXPECT_EQ(countdown, (std::vector<std::int32_t>{2, 1, 0, 0, 0}));
  EXPECT_EQ(runs, (std::vector<std::int32_t>{0, 0, 1, 2, 3}));

  R(14) = 2;  // set again: the runs stop until it is back at 0
  // From 2 the first tick leaves 1 and runs nothing; the next reaches 0 and runs.
  G().OnTimer1();
  EXPECT_EQ(R(50), 3);
  G().OnTimer1();
  EXPECT_EQ(R(50), 4);
}

TEST_F(CountdownTest, ANegativeCountdownStaysAndRunsNothing) {
  // A negative countdown is neither decremented nor treated as 0.
  R(14) = -2;
  G().OnTimer1();
  G().OnTimer1();
  EXPECT_EQ(R(14), -2);
  EXPECT_EQ(R(50), 0);
}

TEST_F(CountdownTest, NothingRunsWithAnEmptySlotOrAMissingScript) {
  S().FunctionSlots[10] = "";
  G().OnTimer1();
  EXPECT_EQ(R(50), 0);
  // An empty slot starts no script, so CurrentScriptName stays empty.
  EXPECT_EQ(S().CurrentScriptName, "");
  S().FunctionSlots[10] = "nada";
  G().OnTimer1();
  EXPECT_EQ(R(50), 0);
  // A slot naming a missing script is skipped without an error.
  EXPECT_TRUE(H().view.errors.empty());
}

TEST_F(CountdownTest, TheSlotScriptSeesTheClockAlreadyAdvanced) {
  folder.Script("tique", {"reg 51,0", "add 51,segundos"});
  Exec("def 21,segundos");
  // Seconds start at 0 and the script reads 1, so the clock advances before slot 10 runs.
  G().OnTimer1();
  EXPECT_EQ(R(51), 1);
}

TEST_F(CountdownTest, FncdefAndTimerOnMakeTheScriptRunEveryTick) {
  S().FunctionSlots[10] = "";
  // "fncdef" fills the slot and "timer= on" starts Timer1; each later tick then runs the script
  // once.
  ASSERT_TRUE(Run({"fncdef 10,tique", "timer= on"}));
  EXPECT_TRUE(G().Timer1On());
  EXPECT_TRUE(H().timers.timer1);
  G().OnTimer1();
  G().OnTimer1();
  EXPECT_EQ(R(50), 2);
}

// ---- Timer2: script mode -------------------------------------------------------------------------

class RuntimeTest : public CoreTest {
 protected:
  // Makes `lines` the runtime script through the "runtime" command.
  void Runtime(const std::vector<std::string>& lines) {
    folder.Script("rt", lines);
    // The script must load and Timer2 be on before the test goes on.
    Exec("runtime 100,rt");
    ASSERT_TRUE(G().Timer2On());
  }
};

TEST_F(RuntimeTest, RunsTheWholeRuntimeScriptOnEveryTick) {
  Runtime({"inc 1", "inc 2"});
  // Script mode runs every line of the runtime script on each tick, and RuntimeMark is clear once
  // the tick ends.
  G().OnTimer2();
  G().OnTimer2();
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 2}, {2, 2}}));
  EXPECT_FALSE(S().RuntimeMark);
}

TEST_F(RuntimeTest, FimEndsOnlyThatTicksPass) {
  ASSERT_TRUE(Run({"a", "b"}));  // a shorter current script: "fim" must not answer its length
  Runtime({"inc 1", "fim", "inc 2"});
  // "fim" ends only this tick's pass; the next tick starts again at "inc 1", so register 2 never
  // rises.
  G().OnTimer2();
  G().OnTimer2();
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 2}}));
}

TEST_F(RuntimeTest, JumpsOfRuntimeLinesSearchTheRuntimeScript) {
  // The current script has ":x" followed by "inc 9"; only registers 2 and 3 rising shows "goto x"
  // found the runtime script's own label.
  ASSERT_TRUE(Run({"fim", "b", "c", "d", ":x", "inc 9"}));
  Runtime({"goto x", "inc 1", ":x", "inc 2", "inc 3"});
  G().OnTimer2();
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{2, 1}, {3, 1}}));
}

TEST_F(RuntimeTest, AScriptStartedByARuntimeLineJumpsInTheCurrentScript) {
  folder.Script("s", {"goto x", "inc 1", ":x", "inc 2"});
  // "script s" makes s current, and its "goto x" lands on s's ":x"; register 1 stays 0 and the
  // runtime lines after it, its own ":x" included, change nothing.
  Runtime({"script s", "a", "b", "c", "d", ":x"});
  G().OnTimer2();
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{2, 1}}));
  EXPECT_EQ(S().CurrentScriptName, "s");
  EXPECT_FALSE(S().RuntimeMark);
}

TEST_F(RuntimeTest, FimInAScriptStartedByARuntimeLineEndsThatScript) {
  // "fim" answers the length of s; the runtime script's length would let "inc 9" run.
  folder.Script("s", {"inc 1", "fim", "inc 9", "inc 9", "inc 9", "inc 9"});
  Runtime({"script s", "inc 8"});
  G().OnTimer2();
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}}));
}

TEST_F(RuntimeTest, TheMarkIsSetOnlyWhileRuntimeLinesRun) {
  // A script line run outside a tick answers "fim" with CurrentScript's length.
  ASSERT_TRUE(Run({"a", "b", "c"}));
  Runtime({"inc 1"});
  EXPECT_FALSE(S().RuntimeMark);
  // Without the mark "fim" returns 3, the current script's length, before and after a tick.
  EXPECT_EQ(Exec("fim"), 3);
  G().OnTimer2();
  EXPECT_FALSE(S().RuntimeMark);
  EXPECT_EQ(Exec("fim"), 3);
}

TEST_F(RuntimeTest, ARuntimeLineThatReplacesTheRuntimeScriptGoesOnInTheNewOne) {
  folder.Script("r2", {"inc 2", "inc 3", "inc 4"});
  Runtime({"runtime 100,r2", "inc 1"});
  // The runtime line replaces the list while it runs; the loop reads the new list at the next
  // index, so this tick runs "inc 3" and "inc 4" of r2, and the next tick all three lines.
  G().OnTimer2();
  // The loop reads its list afresh: it continues at line 1 of r2.
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{3, 1}, {4, 1}}));
  EXPECT_EQ(S().RuntimeTarget, "r2");
  G().OnTimer2();
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{2, 1}, {3, 2}, {4, 2}}));
}

TEST_F(RuntimeTest, AnEmptyRuntimeScriptRunsNothing) {
  // The target and an empty list are set directly, so the tick has no line to run; only Run's "inc
  // 1" counts.
  S().RuntimeTarget = "rt";
  S().RuntimeScript.clear();
  ASSERT_TRUE(Run({"inc 1"}));
  G().OnTimer2();
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}}));
}

TEST_F(RuntimeTest, TheTickLeavesLineCounterAlone) {
  ASSERT_TRUE(Run({"inc 1", "inc 2"}));
  S().LineCounter = 1;
  Runtime({"inc 3"});
  G().OnTimer2();
  // A script-mode tick leaves the current script's LineCounter where it was.
  EXPECT_EQ(S().LineCounter, 1);
}

// ---- Timer2: label mode --------------------------------------------------------------------------

TEST_F(RuntimeTest, LabelModeRunsTheCurrentScriptFromTheLabel) {
  ASSERT_TRUE(Run({"fim", "inc 9", ":pisca", "inc 1", "inc 2"}));
  // Label mode runs the current script from after ":pisca" to its end on each tick with
  // TimerLineCounter, which ends at 5, the script's length.
  Exec("runtime 1000,:pisca");
  EXPECT_TRUE(G().Timer2On());
  S().LineCounter = 1;
  G().OnTimer2();
  G().OnTimer2();
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 2}, {2, 2}}));
  EXPECT_EQ(S().LineCounter, 1);           // Timer2 has its own counter
  EXPECT_EQ(S().TimerLineCounter, 5);
}

TEST_F(RuntimeTest, LabelModeJumpsAndFimWorkOnTheCurrentScript) {
  // A leftover runtime script must not be consulted (long enough that a wrong "fim" still ends).
  S().RuntimeScript.assign(std::vector<std::string>(20, "x"));
  ASSERT_TRUE(Run({"fim", ":pisca", "goto a", "inc 9", ":a", "inc 1", "fim", "inc 2"}));
  Exec("runtime 1000,:pisca");
  // "goto a" lands on ":a" and "fim" stops there, so neither "inc 9" nor "inc 2" runs.
  G().OnTimer2();
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}}));
}

TEST_F(RuntimeTest, LabelModeWithoutTheLabelDoesNothingUntilTheScriptChanges) {
  ASSERT_TRUE(Run({"inc 1"}, "sala"));
  Exec("runtime 1000,:pisca");
  // With no ":pisca" in "sala" the tick runs nothing and TimerLineCounter is -1.
  G().OnTimer2();
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}}));
  EXPECT_EQ(S().TimerLineCounter, -1);

  ASSERT_TRUE(Run({"fim", ":pisca", "inc 2"}, "cozinha"));
  // Once "cozinha" holds the label, the next tick in the same mode runs "inc 2".
  G().OnTimer2();
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}, {2, 1}}));
}

TEST_F(RuntimeTest, LabelModeComparesTheWholeLineExactly) {
  ASSERT_TRUE(Run({"fim", ":pisca ", ":Pisca", "inc 1"}));
  Exec("runtime 1000,:pisca");
  // Neither ":pisca " with its trailing space nor ":Pisca" matches, so "inc 1" never runs.
  G().OnTimer2();
  EXPECT_EQ(R(1), 0);
}

}  // namespace
}  // namespace mvx::test
