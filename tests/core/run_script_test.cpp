// RunScript and the run loop: loading, the report to the editor, nesting by "script", jumps,
// running from a label, and runs that change the list they are running over.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "game/script_list.h"

namespace mvx::test {
namespace {

class RunScriptTest : public CoreTest {};

TEST_F(RunScriptTest, RunsEveryLineAndKeepsTheScript) {
  ASSERT_TRUE(Run({"reg 1,5", std::string("/ comentário"_w), ":rotulo", "", "add 1,2"}, "sala"));
  EXPECT_EQ(R(1), 7);
  EXPECT_EQ(S().CurrentScriptName, "sala");
  // The empty line vanished when the script was written.
  EXPECT_EQ(S().CurrentScript.size(), 4u);
  EXPECT_EQ(S().LineCounter, 4);
}

TEST_F(RunScriptTest, ClearsTheSuggestionsFirstEvenForAMissingScript) {
  G().MutableView().Suggestions = {"Ir ao norte", "b", "c"};
  S().SuggestionScripts = {"norte", "y", "z"};
  RunEvent("nada");
  for (const auto& s : G().View().Suggestions) EXPECT_EQ(s, "");
  for (const auto& s : S().SuggestionScripts) EXPECT_EQ(s, "");
}

TEST_F(RunScriptTest, AMissingScriptChangesNothing) {
  ASSERT_TRUE(Run({"reg 1,1", "reg 2,2"}, "sala"));
  H().editor.shown = true;
  const auto version = S().CurrentScript.version();
  EXPECT_TRUE(RunEvent("nada"));
  EXPECT_EQ(S().CurrentScriptName, "sala");
  EXPECT_EQ(S().CurrentScript.version(), version);
  EXPECT_EQ(S().CurrentScript.size(), 2u);
  EXPECT_EQ(S().LineCounter, 2);
  EXPECT_TRUE(H().editor.sent.empty());
  EXPECT_TRUE(H().view.errors.empty());
}

TEST_F(RunScriptTest, ADamagedScriptRunsNothing) {
  const std::string good = EncodeScript({"reg 1,5"});
  folder.WriteRaw("ruim.scpt", good + "ZZ\r\n");
  H().editor.shown = true;
  EXPECT_TRUE(RunEvent("ruim"));
  EXPECT_EQ(R(1), 0);
  EXPECT_EQ(S().CurrentScriptName, "ruim");
  EXPECT_EQ(S().CurrentScript.lines(), std::vector<std::string>{"reg 1,5"});
  EXPECT_TRUE(H().editor.sent.empty());
  EXPECT_TRUE(H().view.errors.empty());  // a silent failure, not a message box
}

TEST_F(RunScriptTest, AnEmptyScriptRunsNothingAndIsNotReported) {
  folder.WriteRaw("vazio.scpt", "\r\n\r\n");
  H().editor.shown = true;
  const std::int32_t counter = S().LineCounter;
  EXPECT_TRUE(RunEvent("vazio"));
  EXPECT_TRUE(S().CurrentScript.empty());
  EXPECT_EQ(S().LineCounter, counter);
  EXPECT_TRUE(H().editor.sent.empty());
}

TEST_F(RunScriptTest, ReportsToTheEditorOnlyWhenItIsShown) {
  folder.Script("b", {"inc 2"});
  ASSERT_TRUE(Run({"inc 1", "script b"}, "a"));
  EXPECT_TRUE(H().editor.sent.empty());

  H().editor.shown = true;
  ASSERT_TRUE(RunEvent("a"));
  EXPECT_EQ(H().editor.sent, (std::vector<std::string>{"scp:a.scpt", "scp:b.scpt"}));
  EXPECT_EQ(R(1), 2);
  EXPECT_EQ(R(2), 2);
}

// ---- nesting ----------------------------------------------------------------------------------

TEST_F(RunScriptTest, ScriptAsTheLastLineHandsOverForGood) {
  folder.Script("segundo", {"inc 2", "inc 3", "inc 4", "inc 5"});
  ASSERT_TRUE(Run({"inc 1", "script segundo"}, "primeiro"));
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
  EXPECT_EQ(S().CurrentScriptName, "segundo");
}

TEST_F(RunScriptTest, NothingOfTheFirstScriptRunsAfterTheSecond) {
  folder.Script("segundo", {"inc 2"});
  ASSERT_TRUE(Run({"inc 1", "script segundo", "inc 9", "inc 9", "inc 9", "inc 9"}, "primeiro"));
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}, {2, 1}}));
}

TEST_F(RunScriptTest, AMissingScriptStillEndsTheRun) {
  ASSERT_TRUE(Run({"inc 1", "script nada", "inc 9"}));
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}}));
  EXPECT_EQ(S().CurrentScriptName, "teste");
}

TEST_F(RunScriptTest, ScriptWithoutANameDoesNothing) {
  ASSERT_TRUE(Run({"script", "inc 1", "script ", "inc 2"}));
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}, {2, 1}}));
}

TEST_F(RunScriptTest, TheScriptNameIsTakenUnchanged) {
  folder.Script("b", {"inc 2"});
  ASSERT_TRUE(Run({"script  b", "inc 1"}));  // " b" is no script, but the run still ends
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{}));
}

TEST_F(RunScriptTest, AScriptCanHandOverToItself) {
  ASSERT_TRUE(Run({"inc 1", "se< 1,50,:de_novo", "fim", ":de_novo", "script laco", "inc 9"},
                  "laco"));
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 50}}));
}

TEST_F(RunScriptTest, HandOversInALoopNeverNest) {
  // An animation that restarts itself by "script" as many times as it likes.
  ASSERT_TRUE(Run({"inc 1", "se< 1,20000,:de_novo", "fim", ":de_novo", "script laco", "inc 9"},
                  "laco"));
  EXPECT_EQ(R(1), 20000);
  EXPECT_EQ(R(9), 0);
  EXPECT_EQ(S().LineCounter, 65000);
}

TEST_F(RunScriptTest, AHandOverStartsOnlyWhenTheRunThatAskedForItHasEnded) {
  // "irpara" runs the exit section, which hands over to "b"; "b" runs before the move goes on,
  // so it still sees the old location, and the new location's script runs after it.
  folder.Script("b", {"reg 2,1", "ifloc= sala,:velha", "fim", ":velha", "reg 3,1"});
  folder.Script("quarto", {"reg 4,1"});
  S().CurrentLocation = "sala";
  ASSERT_TRUE(Run({"irpara quarto", "fim", ":saida", "script b", "reg 9,1"}, "sala"));
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{2, 1}, {3, 1}, {4, 1}}));
}

TEST_F(RunScriptTest, AScriptLineOfAnEventLetInByAWaitingRunStartsAtOnce) {
  folder.Script("x", {"inc 2"});
  bool once = false;
  H().events.onPump = [&] {
    if (once) return;
    once = true;
    G().HandleEvent([&] { Exec("script x"); });
    R(3) = R(2);  // what the event left behind
  };
  ASSERT_TRUE(Run({"efeito fadeoff,0", "inc 1"}, "a"));
  EXPECT_EQ(R(3), 1);
  // The waiting run goes on over the list and counter it shares with x, which x left at its end.
  EXPECT_EQ(R(2), 1);
  EXPECT_EQ(R(1), 0);
}

TEST_F(RunScriptTest, EndlessNestingFailsInsteadOfExhaustingTheStack) {
  // Leaving "sala" runs its exit section, which leaves "sala" again, which runs the section...
  EXPECT_FALSE(Run({"irpara sala", "fim", ":saida", "inc 1", "irpara sala"}, "sala"));
  EXPECT_GE(R(1), Game::kMaxRunDepth - 2);
  ASSERT_EQ(H().view.errors.size(), 1u);
  // The game goes on.
  ASSERT_TRUE(Run({"inc 2"}, "outro"));
  EXPECT_EQ(R(2), 1);
}

// ---- jumps ------------------------------------------------------------------------------------

TEST_F(RunScriptTest, JumpsReachTheFirstOfTwoEqualLabels) {
  ASSERT_TRUE(Run({"goto alvo", "inc 9", ":alvo", "inc 1", "fim", ":alvo", "inc 2"}));
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}}));
}

TEST_F(RunScriptTest, AMissingLabelGoesOnWithTheNextLine) {
  ASSERT_TRUE(Run({"goto nada", "inc 1", "se= 1,1,:outro", "inc 2"}));
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}, {2, 1}}));
}

TEST_F(RunScriptTest, LineIndicesCountOnlyNonEmptyFileLines) {
  // Empty file lines between the encoded lines: the label's index ignores them.
  const std::string encoded = EncodeScript({"goto alvo", "inc 9", ":alvo", "inc 1"});
  std::string file;
  for (char c : encoded) {
    file.push_back(c);
    if (c == '\n') file += "\r\n\n";
  }
  folder.WriteRaw("vazias.scpt", file);
  ASSERT_TRUE(RunEvent("vazias"));
  EXPECT_EQ(S().CurrentScript.size(), 4u);
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}}));
}

TEST_F(RunScriptTest, FimEndsTheRunInTheMiddle) {
  ASSERT_TRUE(Run({"inc 1", "fim", "inc 2", ":depois", "inc 3"}));
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}}));
  EXPECT_EQ(S().LineCounter, 5);
  // The lines after it still run from a label.
  G().RunFromLabel(":depois");
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}, {3, 1}}));
}

TEST_F(RunScriptTest, FimAnswersTheLengthOfTheListItBelongsTo) {
  ASSERT_TRUE(Run({"inc 1", "inc 2", "inc 3"}));
  EXPECT_EQ(Exec("fim"), 3);
  EXPECT_EQ(Exec("fim qualquer coisa"), 3);
  S().RuntimeScript.assign({"a", "b"});
  S().RuntimeMark = true;
  EXPECT_EQ(Exec("fim"), 2);
  S().RuntimeMark = false;
}

TEST_F(RunScriptTest, RunFromLabelStartsAfterTheFirstEqualLine) {
  ASSERT_TRUE(Run({"fim", ":a", "inc 1", ":a", "inc 2"}));
  G().RunFromLabel(":a");
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}, {2, 1}}));
  G().RunFromLabel(":nada");
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}, {2, 1}}));
  G().RunFromLabel("a");  // compared exactly: no ":" is added here
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{1, 1}, {2, 1}}));
}

// ---- runs whose list changes ------------------------------------------------------------------

TEST_F(RunScriptTest, ALineReadsTheNewMeaningOfANameDefinedLater) {
  ASSERT_TRUE(Run({"def 1,x",
                   ":topo",
                   "inc x",
                   "add y,10",
                   "se= 9,1,:fim",
                   "def 1,outro",
                   "def 2,x",
                   "def 4,y",
                   "reg 9,1",
                   "goto topo",
                   ":fim"}));
  // First pass: x is register 1, y names nothing (register 0). Second: x is 2, y is 4.
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{0, 10}, {1, 1}, {2, 1}, {4, 10}, {9, 1}}));
}

TEST_F(RunScriptTest, AValueOperandFollowsItsNameToAnotherRegister) {
  ASSERT_TRUE(Run({"reg 5,3", "reg 6,40", "def 5,v", ":topo", "add 1,v", "se= 9,1,:fim",
                   "def 5,w", "def 6,v", "reg 9,1", "goto topo", ":fim"}));
  EXPECT_EQ(R(1), 43);
}

TEST_F(RunScriptTest, CachedLinesFollowAnEditedList) {
  ASSERT_TRUE(Run({"fim", ":a", "inc 1"}));
  G().RunFromLabel(":a");
  EXPECT_EQ(R(1), 1);
  S().CurrentScript.set(2, "inc 2");
  G().RunFromLabel(":a");
  EXPECT_EQ(R(1), 1);
  EXPECT_EQ(R(2), 1);
  S().CurrentScript.set(1, ":b");
  G().RunFromLabel(":a");
  EXPECT_EQ(R(2), 1);
  G().RunFromLabel(":b");
  EXPECT_EQ(R(2), 2);
}

TEST_F(RunScriptTest, JumpTargetsAreSearchedInTheNewList) {
  // b is loaded over a while a's "goto" line is cached: the same label lies elsewhere in b.
  folder.Script("b", {"inc 2", "goto alvo", "inc 3", ":alvo", "inc 4"});
  ASSERT_TRUE(Run({"goto alvo", ":alvo", "script b"}, "a"));
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{2, 1}, {4, 1}}));
  ASSERT_TRUE(RunEvent("a"));
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{2, 2}, {4, 2}}));
}

}  // namespace
}  // namespace mvx::test
