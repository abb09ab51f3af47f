// "timer=", "runtime" and "fncdef".
#include <gtest/gtest.h>

#include "core_fixture.h"

namespace mvx::test {
namespace {

class TimerCommandTest : public CoreTest {};

// Only the exact lowercase arguments "on" and "off" act, and H().timers.timer1 shows the host's
// timer follows the game's flag.
TEST_F(TimerCommandTest, TimerOnAndOffOnly) {
  Exec("timer= on");
  EXPECT_TRUE(G().Timer1On());
  EXPECT_TRUE(H().timers.timer1);
  // Upper case, an empty or blank argument, a trailing space, a prefix and a digit are all
  // ignored, so Timer1 stays on.
  for (const char* line : {"timer= ON", "timer=", "timer= ", "timer= on ", "timer= of", "timer= 0"}) {
    Exec(line);
    EXPECT_TRUE(G().Timer1On()) << line;
  }
  Exec("timer= off");
  EXPECT_FALSE(G().Timer1On());
  EXPECT_FALSE(H().timers.timer1);
  // Likewise neither "Off" nor "1" turns it back on.
  Exec("timer= Off");
  Exec("timer= 1");
  EXPECT_FALSE(G().Timer1On());
}

// ---- runtime ----------------------------------------------------------------------------------------

TEST_F(TimerCommandTest, RuntimeLoadsTheScriptAndStartsTimer2) {
  folder.Script("relogio", {"inc 1", "inc 2"});
  // "runtime interval,target" reads the named script into RuntimeScript, records the target and
  // starts Timer2 with the interval in both the game and the host.
  Exec("runtime 500,relogio");
  EXPECT_TRUE(G().Timer2On());
  EXPECT_TRUE(H().timers.timer2);
  EXPECT_EQ(H().timers.interval2, 500);
  EXPECT_EQ(G().Timer2Interval(), 500);
  EXPECT_EQ(S().RuntimeTarget, "relogio");
  EXPECT_EQ(S().RuntimeScript.lines(), (std::vector<std::string>{"inc 1", "inc 2"}));
  // "off" stops Timer2 but keeps the target and its loaded lines.
  Exec("runtime off");
  EXPECT_FALSE(G().Timer2On());
  EXPECT_FALSE(H().timers.timer2);
  EXPECT_EQ(S().RuntimeTarget, "relogio");
}

TEST_F(TimerCommandTest, TheTargetIsTrimmedAndTheIntervalIsAnOperand) {
  folder.Script("relogio", {"inc 1"});
  Exec("def 9,tempo");
  R(9) = 250;
  // Both fields are trimmed of spaces and tabs, and the interval is an operand, so the defined
  // name "tempo" gives register 9's value, 250.
  Exec("runtime  tempo ,  relogio \t");
  EXPECT_TRUE(G().Timer2On());
  EXPECT_EQ(G().Timer2Interval(), 250);
  EXPECT_EQ(S().RuntimeTarget, "relogio");
}

TEST_F(TimerCommandTest, AnUnchangedTargetIsNotReloaded) {
  folder.Script("relogio", {"inc 1"});
  Exec("runtime 500,relogio");
  folder.Script("relogio", {"inc 2", "inc 3"});
  // The target equals RuntimeTarget, so the changed file is not read, though the new interval 700
  // is taken.
  Exec("runtime 700,relogio");
  EXPECT_TRUE(G().Timer2On());
  EXPECT_EQ(G().Timer2Interval(), 700);
  EXPECT_EQ(S().RuntimeScript.lines(), std::vector<std::string>{"inc 1"});
  // A different target first, and the same script is read afresh.
  Exec("runtime 700,:outro");
  Exec("runtime 700,relogio");
  EXPECT_EQ(S().RuntimeScript.lines(), (std::vector<std::string>{"inc 2", "inc 3"}));
}

struct StopCase {
  std::string line;
};

class RuntimeStopsTest : public TimerCommandTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RuntimeStopsTest, LeavesTimer2OffAndTheTargetAlone) {
  folder.Script("relogio", {"inc 1"});
  Exec("runtime 500,relogio");
  ASSERT_TRUE(G().Timer2On());
  Exec(GetParam().line);
  EXPECT_FALSE(G().Timer2On());
  EXPECT_FALSE(H().timers.timer2);
  EXPECT_EQ(S().RuntimeTarget, "relogio");
  EXPECT_EQ(S().RuntimeScript.lines(), std::vector<std::string>{"inc 1"});
}

// A zero or non-numeric interval, an empty target or a missing comma each stop Timer2 without
// touching the target or the loaded lines, even when the target is the one already loaded.
INSTANTIATE_TEST_SUITE_P(Lines, RuntimeStopsTest,
                         ::testing::Values(StopCase{"runtime off"}, StopCase{"runtime 0,outro"},
                                           StopCase{"runtime 0,relogio"}, StopCase{"runtime x,outro"},
                                           StopCase{"runtime 500,"}, StopCase{"runtime 500,  "},
                                           StopCase{"runtime outro"}, StopCase{"runtime 500"}));

TEST_F(TimerCommandTest, RuntimeWithoutArgumentDoesNothing) {
  folder.Script("relogio", {"inc 1"});
  Exec("runtime 500,relogio");
  // With no argument, or only a space, nothing changes and Timer2 keeps running.
  Exec("runtime");
  EXPECT_TRUE(G().Timer2On());
  Exec("runtime ");
  EXPECT_TRUE(G().Timer2On());
}

TEST_F(TimerCommandTest, AMissingTargetLeavesTimer2OffUntilTheCommandIsRepeated) {
  folder.Script("relogio", {"inc 1"});
  Exec("runtime 500,relogio");
  // The read fails, so Timer2 stops and the lines of "relogio" stay, but RuntimeTarget already
  // holds "nada".
  Exec("runtime 500,nada");
  EXPECT_FALSE(G().Timer2On());
  EXPECT_EQ(S().RuntimeTarget, "nada");
  // The target has taken the name: the same command starts Timer2 with what the list holds.
  Exec("runtime 500,nada");
  EXPECT_TRUE(G().Timer2On());
  EXPECT_EQ(S().RuntimeScript.lines(), std::vector<std::string>{"inc 1"});
  // The tick runs the kept "inc 1", raising register 1 to 1.
  G().OnTimer2();
  EXPECT_EQ(R(1), 1);
}

TEST_F(TimerCommandTest, ADamagedTargetLeavesTimer2OffWithTheLinesBeforeTheDamage) {
  // A valid encoded script followed by a line that cannot be decoded.
  folder.WriteRaw("ruim.scpt", EncodeScript({"inc 1"}) + "QQ\r\n");
  Exec("runtime 500,ruim");
  EXPECT_FALSE(G().Timer2On());
  EXPECT_EQ(S().RuntimeTarget, "ruim");
  EXPECT_EQ(S().RuntimeScript.lines(), std::vector<std::string>{"inc 1"});
  // The damaged line reaches no error list of the view.
  EXPECT_TRUE(H().view.errors.empty());
}

TEST_F(TimerCommandTest, ALabelTargetLoadsNothing) {
  folder.Script("relogio", {"inc 1"});
  Exec("runtime 500,relogio");
  // A target with a colon, at its start or inside, loads no script: Timer2 runs with the new
  // interval and RuntimeScript keeps the old lines.
  Exec("runtime 1000,:pisca");
  EXPECT_TRUE(G().Timer2On());
  EXPECT_EQ(G().Timer2Interval(), 1000);
  EXPECT_EQ(S().RuntimeTarget, ":pisca");
  EXPECT_EQ(S().RuntimeScript.lines(), std::vector<std::string>{"inc 1"});
  // Even when no script of that name could be read.
  Exec("runtime 1000,pisca:x");
  EXPECT_TRUE(G().Timer2On());
  EXPECT_EQ(S().RuntimeTarget, "pisca:x");
}

// ---- fncdef -----------------------------------------------------------------------------------------

struct SlotCase {
  std::string line;
  int slot;  // 0: no slot changes
  std::string value;
};

class FncdefTest : public CoreTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(FncdefTest, SetsSlotOneToTen) {
  Exec("def 7,n");
  R(7) = 3;
  // FunctionSlots holds 11 entries and the whole array is compared, so a line may change at most
  // the one expected slot.
  std::array<std::string, 11> before = S().FunctionSlots;
  Exec(GetParam().line);
  std::array<std::string, 11> expected = before;
  if (GetParam().slot) expected[static_cast<std::size_t>(GetParam().slot)] = GetParam().value;
  EXPECT_EQ(S().FunctionSlots, expected);
}

// The slot is an operand: "n" gives register 7's value 3 and "0x0A" gives 10, spaces around it and
// before the command ignored. The name is everything after the first comma, commas and spaces
// kept; a slot outside 1 to 10, an empty name or no comma change nothing.
INSTANTIATE_TEST_SUITE_P(Lines, FncdefTest,
                         ::testing::Values(SlotCase{"fncdef 10,tique", 10, "tique"},
                                           SlotCase{"fncdef 1,abertura", 1, "abertura"},
                                           SlotCase{"fncdef 2,a,b ", 2, "a,b "},
                                           SlotCase{"fncdef 3, tique", 3, " tique"},
                                           SlotCase{"fncdef n,x", 3, "x"},
                                           SlotCase{"fncdef 0x0A,x", 10, "x"},
                                           SlotCase{" fncdef  4 ,x", 4, "x"},
                                           SlotCase{"fncdef 0,x", 0, ""},
                                           SlotCase{"fncdef 11,x", 0, ""},
                                           SlotCase{"fncdef -1,x", 0, ""},
                                           SlotCase{"fncdef 2,", 0, ""},
                                           SlotCase{"fncdef 2", 0, ""},
                                           SlotCase{"fncdef", 0, ""}));

}  // namespace
}  // namespace mvx::test
