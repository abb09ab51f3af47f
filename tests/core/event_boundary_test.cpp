// The event boundary: a failure no command handles abandons every run of the event, is shown
// once, keeps what was done before it, and the game goes on with the next event.
#include <gtest/gtest.h>

#include "core_fixture.h"

namespace mvx::test {
namespace {

class EventBoundaryTest : public CoreTest {};

TEST_F(EventBoundaryTest, AFailureDeepInAChainAbandonsEveryRun) {
  folder.Script("b", {"reg 2,2", "script c", "reg 2,99"});
  folder.Script("c", {"reg 3,3", "div 3,0", "reg 3,99", "reg 4,99"});
  EXPECT_FALSE(Run({"reg 1,1", "script b", "reg 1,99"}, "a"));
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}, {2, 2}, {3, 3}}));
  ASSERT_EQ(H().view.errors.size(), 1u);
  EXPECT_FALSE(H().view.errors[0].empty());
  EXPECT_EQ(S().CurrentScriptName, "c");
  EXPECT_FALSE(S().RuntimeMark);

  // The next event runs normally.
  EXPECT_TRUE(Run({"inc 5"}, "d"));
  EXPECT_EQ(R(5), 1);
  EXPECT_EQ(H().view.errors.size(), 1u);
}

TEST_F(EventBoundaryTest, BothDivisionFailuresKeepTheRegister) {
  EXPECT_FALSE(Run({"reg 1,-2147483648", "div 1,-1", "reg 2,1"}));
  EXPECT_EQ(R(1), -2147483647 - 1);
  EXPECT_EQ(R(2), 0);
  EXPECT_FALSE(Run({"reg 1,17", "div 1,nada", "reg 2,1"}));
  EXPECT_EQ(R(1), 17);
  EXPECT_EQ(R(2), 0);
  EXPECT_EQ(H().view.errors.size(), 2u);
}

TEST_F(EventBoundaryTest, AFailureInARuntimeTickClearsTheMark) {
  folder.Script("rt", {"inc 1", "div 1,0", "inc 2"});
  Exec("runtime 100,rt");
  G().OnTimer2();
  EXPECT_FALSE(S().RuntimeMark);
  EXPECT_EQ(H().view.errors.size(), 1u);
  G().OnTimer2();  // the next tick runs again from line 0
  EXPECT_EQ(R(1), 2);
  EXPECT_EQ(R(2), 0);
  EXPECT_EQ(H().view.errors.size(), 2u);
  EXPECT_TRUE(G().Timer2On());
}

TEST_F(EventBoundaryTest, AFailureInAScriptStartedByARuntimeLine) {
  folder.Script("s", {"inc 3", "div 3,0"});
  folder.Script("rt", {"inc 1", "script s", "inc 2"});
  Exec("runtime 100,rt");
  G().OnTimer2();
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}, {3, 1}}));
  EXPECT_FALSE(S().RuntimeMark);
  EXPECT_EQ(Exec("fim"), 2);  // CurrentScript's length again
}

TEST_F(EventBoundaryTest, FailuresOfTheStartScriptAndOfTimer1AreShown) {
  folder.Script("inicio", {"div 1,0"});
  G().OnActivate();
  EXPECT_EQ(H().view.errors.size(), 1u);
  S().FunctionSlots[10] = "inicio";
  G().OnTimer1();
  EXPECT_EQ(H().view.errors.size(), 2u);
  EXPECT_EQ(R(21), 1);  // the clock advanced before the slot ran
}

TEST_F(EventBoundaryTest, ALineOfTheEditorFailsAlone) {
  EXPECT_FALSE(G().HandleEvent([&] { Exec("div 4,0"); }));
  EXPECT_EQ(H().view.errors.size(), 1u);
  EXPECT_TRUE(G().HandleEvent([&] { Exec("inc 4"); }));
  EXPECT_EQ(R(4), 1);
}

}  // namespace
}  // namespace mvx::test
