// mvx play: phrases, suggestion clicks and timer ticks from standard input; the state after
// each for a person and as JSON lines.
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace mvx::test {
namespace {

// The sections of the text output, one per step, split at their "=== " headers.
std::vector<std::string> Sections(const std::string& out) {
  // Worked example: for "=== a\nx\n=== b\n" the first header is at 0 and the next "\n=== " at 7,
  // giving "=== a\nx"; the search then resumes at 8 and the last section runs to the end.
  std::vector<std::string> sections;
  std::size_t at = 0;
  while ((at = out.find("=== ", at)) != std::string::npos) {
    // Searching for a line break before "=== " means only headers at the start of a line end a
    // section.
    const std::size_t next = out.find("\n=== ", at);
    sections.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next - at));
    if (next == std::string::npos) break;
    // Skipping one character passes over the line break, so the next search lands on the header.
    at = next + 1;
  }
  return sections;
}

void ExpectLines(const std::string& section, const std::vector<std::string>& lines) {
  // Each line must stand whole between line breaks, so a fragment of a longer line does not count.
  for (const std::string& line : lines)
    EXPECT_NE(section.find("\n" + line + "\n"), std::string::npos)
        << "missing line \"" << line << "\" in:\n" << section;
}

TEST_F(PlayTest, ShowsTheStartAndEachStepForAPerson) {
  // The comment line gives no step, so there are three sections: the start and one for each of the
  // two phrases.
  const ToolResult r = Play("# a comment is no step\npegue a espada\n!sg1\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto s = Sections(r.out);
  ASSERT_EQ(s.size(), 3u) << r.out;

  EXPECT_TRUE(s[0].starts_with("=== início\n")) << s[0];
  // The start section lists the status, the message area, the suggestions with their captions, the
  // location and both trays.
  ExpectLines(s[0], {"Status: Status...", "  | Você está na sala.", "  !sg1  Olhar em volta",
                     "  !sg2  Quebrar tudo", "Local: sala", "Aqui: ESPADA, MAÇÃ",
                     "Com você: ESCUDO"});  // a person reads the first synonym

  EXPECT_TRUE(s[1].starts_with("=== 1> pegue a espada\n")) << s[1];
  ExpectLines(s[1], {"Status: ] PEGUE A ESPADA", "  | Você pegou a espada.", "Aqui: MAÇÃ",
                     "Com você: ESPADA, ESCUDO"});
  // Running the command script took the suggestions away.
  EXPECT_EQ(s[1].find("!sg1"), std::string::npos) << s[1];

  EXPECT_TRUE(s[2].starts_with("=== 2> !sg1\n")) << s[2];
}

TEST_F(PlayTest, JsonGivesOneObjectPerInputWithTraysAndObjects) {
  const ToolResult r = Play("!sg1\n# comments give no object\npegue a maçã\n", {"--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<Json> steps = Steps(r);
  ASSERT_EQ(steps.size(), 3u) << r.out;

  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    const Json& j = steps[i];
    // Step numbers start at 0 for the start state, which has no input field.
    EXPECT_EQ(j["step"].number, static_cast<std::int64_t>(i));
    for (const char* key : {"registers", "names", "message", "status", "location", "exits",
                            "textBuffer", "slots", "script", "links", "timer1", "timer2",
                            "screenMode", "suggestions", "errors", "frase", "trays", "objects"})
      EXPECT_TRUE(j.Has(key)) << key;
    ASSERT_EQ(j["objects"].size(), 3u);
    // Every object record has exactly ten fields.
    for (const Json& record : j["objects"].items) EXPECT_EQ(record.size(), 10u);
    EXPECT_EQ(j["objects"][0][1].string, "a espada de aço");
  }
  EXPECT_FALSE(steps[0].Has("input"));
  EXPECT_EQ(steps[1]["input"].string, "!sg1");
  EXPECT_EQ(steps[2]["input"].string, "pegue a maçã");

  EXPECT_EQ(Strings(steps[0]["trays"]["loc"]), (std::vector<std::string>{"ESPADA", "MAÇÃ"}));
  // The record's word line as it is, synonyms and all.
  EXPECT_EQ(Strings(steps[0]["trays"]["jog"]), (std::vector<std::string>{"ESCUDO:BROQUEL"}));
  EXPECT_EQ(Strings(steps[0]["suggestions"]["captions"]),
            (std::vector<std::string>{"Olhar em volta", "Quebrar tudo", ""}));

  EXPECT_EQ(Strings(steps[1]["message"]), (std::vector<std::string>{"Uma sala de pedra."}));
  EXPECT_EQ(steps[1]["script"].string, "olhar");

  // The accented phrase reached the parser as the game's own text.
  EXPECT_EQ(steps[2]["status"].string, "] PEGUE A MAÇÃ");
  EXPECT_EQ(Strings(steps[2]["message"]), (std::vector<std::string>{"Você pegou a maçã."}));
  EXPECT_EQ(Strings(steps[2]["trays"]["loc"]), (std::vector<std::string>{"ESPADA"}));
  EXPECT_EQ(Strings(steps[2]["trays"]["jog"]), (std::vector<std::string>{"ESCUDO:BROQUEL", "MAÇÃ"}));
  // After the maçã is taken, the third field of its record holds jog1.
  EXPECT_EQ(steps[2]["objects"][2][2].string, "jog1");
  // Registers 31 and 32 hold the verb and noun numbers of the last phrase, 5 and 4 for this
  // phrase.
  EXPECT_EQ(steps[2]["registers"]["31"].number, 5);
  EXPECT_EQ(steps[2]["registers"]["32"].number, 4);
}

TEST_F(PlayTest, ParserRepliesWhenNothingRuns) {
  // dance finds no verb, so the reply is Não entendi., while examine a pedra gives Não vejo isso.
  // and still empties the box.
  const ToolResult r = Play("dance\nexamine a pedra\n", {"--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<Json> steps = Steps(r);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(Strings(steps[1]["message"]), (std::vector<std::string>{"Não entendi."}));
  EXPECT_EQ(Strings(steps[2]["message"]), (std::vector<std::string>{"Não vejo isso."}));
  EXPECT_EQ(steps[2]["frase"].string, "");
}

TEST_F(PlayTest, AnEmptyLineIsTheEmptyPhraseAndRunsTheLocationAgain) {
  const ToolResult r = Play("\n", {"--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<Json> steps = Steps(r);
  ASSERT_EQ(steps.size(), 2u);
  // Register 70 is 1 after the start and 2 after the empty line, which runs the location script
  // once more.
  EXPECT_EQ(steps[0]["registers"]["70"].number, 1);
  EXPECT_EQ(steps[1]["registers"]["70"].number, 2);
  EXPECT_EQ(steps[1]["input"].string, "");
}

TEST_F(PlayTest, APhraseTheCountdownSwallowsStaysInTheBox) {
  // The start script sets the countdown to 1 and puts fim_prazo in slot 2, so the first phrase is
  // swallowed: fim_prazo runs, and the espada stays on the location's tray.
  folder.Script("inicio", {"reg 8,1", "fncdef 2,fim_prazo", "irpara sala"});
  folder.Script("fim_prazo", {"msg= Tarde demais."});
  const ToolResult r = Play("pegue a espada\n", {"--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<Json> steps = Steps(r);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1]["frase"].string, "pegue a espada");
  EXPECT_EQ(Strings(steps[1]["message"]), (std::vector<std::string>{"Tarde demais."}));
  EXPECT_EQ(Strings(steps[1]["trays"]["loc"]), (std::vector<std::string>{"ESPADA", "MAÇÃ"}));
}

TEST_F(PlayTest, AFailureInAScriptIsShownAndPlayGoesOn) {
  // The !sg2 suggestion runs a script that fails between setting register 71 and setting register
  // 72.
  const ToolResult json = Play("!sg2\npegue a espada\n", {"--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const std::vector<Json> steps = Steps(json);
  ASSERT_EQ(steps.size(), 3u);
  ASSERT_EQ(steps[1]["errors"].size(), 1u);
  EXPECT_NE(steps[1]["errors"][0].string.find("quebra"), std::string::npos)
      << steps[1]["errors"][0].string;
  EXPECT_EQ(steps[1]["registers"]["71"].number, 1);
  EXPECT_FALSE(steps[1]["registers"].Has("72")) << "the run ended at the failure";
  // Each step reports the failures of its own event only.
  EXPECT_EQ(steps[2]["errors"].size(), 0u);
  EXPECT_EQ(Strings(steps[2]["message"]), (std::vector<std::string>{"Você pegou a espada."}));

  // In text output the failure appears as an Erro: line in that step's section.
  const ToolResult text = Play("!sg2\n");
  ASSERT_EQ(text.exitCode, 0) << text.err;
  const auto s = Sections(text.out);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_NE(s[1].find("\nErro: "), std::string::npos) << s[1];
}

TEST_F(PlayTest, SuggestionWithoutCaptionDoesNothing) {
  // sg3 has an empty caption, so clicking it changes neither the running script nor the captions.
  const ToolResult r = Play("!sg3\n", {"--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<Json> steps = Steps(r);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1]["script"].string, steps[0]["script"].string);
  EXPECT_EQ(Strings(steps[1]["suggestions"]["captions"]),
            Strings(steps[0]["suggestions"]["captions"]));
}

// Timer ticks run only while their timer is on, as the window's timers fire.
struct TickCase {
  const char* name;
  std::vector<std::string> start;  // the start script
  std::string input;
  int clock;   // register 21 after the last step (the game clock of Timer1)
  int pulses;  // register 60 (runs of the runtime script)
  bool timer2; // Timer2 still on at the end
};

class PlayTicks : public PlayTest, public ::testing::WithParamInterface<TickCase> {};

// Each case runs its own start script and reads the registers and Timer2's state from the last
// JSON step.
TEST_P(PlayTicks, CountOnlyWhileTheTimerIsOn) {
  const TickCase& c = GetParam();
  folder.Script("inicio", c.start);
  // pulso counts its runs in register 60 and skips the turn-off while the count is below 3, so the
  // third run turns Timer2 off: with 10 ticks it stops at 3, and with 2 ticks it stays on.
  folder.Script("pulso", {"inc 60", "se< 60,3,:fim", "runtime off", ":fim"});
  const ToolResult r = Play(c.input, {"--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<Json> steps = Steps(r);
  ASSERT_FALSE(steps.empty());
  const Json& last = steps.back();
  EXPECT_EQ(last["registers"]["21"].number, c.clock);
  EXPECT_EQ(last["registers"]["60"].number, c.pulses);
  EXPECT_EQ(last["timer2"]["on"].boolean, c.timer2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayTicks,
    ::testing::Values(
        TickCase{"Timer1Counts", {"timer= on"}, "!tick 3\n!tick\n", 4, 0, false},
        TickCase{"Timer1OffDoesNotTick", {}, "!tick 5\n", 0, 0, false},
        TickCase{"ZeroTicks", {"timer= on"}, "!tick 0\n", 0, 0, false},
        TickCase{"Timer2StopsWhenTheScriptTurnsItOff", {"runtime 250,pulso"}, "!tick2 10\n", 0, 3,
                 false},
        TickCase{"Timer2RunsTheGivenCount", {"runtime 250,pulso"}, "!tick2 2\n", 0, 2, true},
        TickCase{"Timer1TicksLeaveTimer2Alone", {"runtime 250,pulso", "timer= on"}, "!tick 2\n", 2,
                 0, true}),
    [](const ::testing::TestParamInfo<TickCase>& p) { return std::string(p.param.name); });

TEST_F(PlayTest, RefusedLinesAreReportedAndPlayGoesOnToExitCode1) {
  // The unknown command, the tick count that is no number and the suggestion beyond the three
  // shown are each reported and skipped, and play goes on.
  const ToolResult r = Play("!bogus\n!tick many\n!sg4\n!sg1\n", {"--json"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("!bogus"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("many"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("!sg4"), std::string::npos) << r.err;
  const std::vector<Json> steps = Steps(r);
  ASSERT_EQ(steps.size(), 2u) << "refused lines give no state";
  EXPECT_EQ(steps[1]["input"].string, "!sg1");
  // Refused lines take step numbers 1 to 3 without giving a state, so !sg1 is step 4.
  EXPECT_EQ(steps[1]["step"].number, 4) << "refused lines still count as steps";
}

TEST_F(PlayTest, BadArgumentsExitWith2) {
  // Each run is rejected with exit code 2: --expect given standard input, a game folder that does
  // not exist, and a --scripts value that is not accepted.
  EXPECT_EQ(Play("", {"--expect", "-"}).exitCode, 2);
  EXPECT_EQ(RunTool({"play", folder.Path("nenhuma")}).exitCode, 2);
  EXPECT_EQ(Play("", {"--scripts", "talvez"}).exitCode, 2);
}

}  // namespace
}  // namespace mvx::test
