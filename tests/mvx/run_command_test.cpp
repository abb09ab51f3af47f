// mvx run on small game folders and on the built demo game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content_server.h"
#include "game/cp1252.h"
#include "game/text_lines.h"
#include "mvx/mini_json.h"
#include "mvx/tool_runner.h"

namespace mvx::test {
namespace {

// Runs mvx run and parses its output; a failed run or bad JSON fails the test.
Json RunGame(const std::string& dir, std::vector<std::string> extra = {}) {
  // The directory comes right after "run" and the extra flags follow in the order given.
  std::vector<std::string> args{"run", dir};
  args.insert(args.end(), extra.begin(), extra.end());
  // RunTool starts the mvx binary with these arguments, and standard output is expected to hold
  // one JSON document with the game state after the run.
  const ToolResult r = RunTool(args);
  // A nonzero exit is recorded as a failure, but the output is still parsed so the test can go on
  // and report more.
  EXPECT_EQ(r.exitCode, 0) << r.err;
  try {
    return Json::Parse(r.out);
  } catch (const std::exception& e) {
    // When parsing fails, the raw output is printed and a default Json is returned for the test's
    // lookups.
    ADD_FAILURE() << e.what() << "\n" << r.out;
    return {};
  }
}

class RunCommand : public ::testing::Test {
 protected:
  GameFolder folder_;
  Json Run(std::vector<std::string> extra = {}) {
    // Putting "--base" at the front keeps it ahead of any flags the test passes.
    extra.insert(extra.begin(), {"--base", folder_.Base()});
    return RunGame(folder_.Dir().string(), extra);
  }
};

TEST_F(RunCommand, StartScriptStateIsReported) {
  // "str+ vidas" appends the value of the register named vidas (3), "str#" moves the buffer into
  // the message, and the last "str=" leaves "resto €" in the text buffer.
  folder_.Script("inicio", {"def 40,vidas", "reg vidas,3", "reg 7,-5", "def 41,a\t\"b\"\\",
                            std::string("str= Olá, você tem"_w), "str+ vidas", "str#",
                            std::string("str= resto €"_w)});
  const Json j = Run();

  // Only registers 40 and 7 were assigned. Register 41 has a name from def but no value, so it
  // shows under names only.
  EXPECT_EQ(j["registers"].size(), 2u);
  EXPECT_EQ(j["registers"]["40"].number, 3);
  EXPECT_EQ(j["registers"]["7"].number, -5);
  EXPECT_EQ(j["names"].size(), 2u);
  EXPECT_EQ(j["names"]["40"].string, "vidas");
  // The tab, quotes and backslash survive the trip through the JSON output.
  EXPECT_EQ(j["names"]["41"].string, "a\t\"b\"\\");
  ASSERT_EQ(j["message"].size(), 1u);
  EXPECT_EQ(j["message"][0].string, "Olá, você tem 3");
  EXPECT_EQ(j["textBuffer"].string, "resto €");
  // These are what the run reports when no script sets them.
  EXPECT_EQ(j["status"].string, "Status...");
  EXPECT_EQ(j["location"].string, "");
  for (const char* exit : {"norte", "sul", "leste", "oeste"}) EXPECT_TRUE(j["exits"].Has(exit)) << exit;
  EXPECT_EQ(j["slots"].size(), 1u);
  EXPECT_EQ(j["slots"]["1"].string, "inicio");
  EXPECT_EQ(j["script"].string, "inicio");
  // Ten links are reported; only the last one is checked for every field.
  ASSERT_EQ(j["links"].size(), 10u);
  for (const char* field : {"active", "x", "y", "height", "width", "cursorKind", "action", "parameter"})
    EXPECT_TRUE(j["links"][9].Has(field)) << field;
  EXPECT_FALSE(j["timer1"].boolean);
  EXPECT_FALSE(j["timer2"]["on"].boolean);
  EXPECT_EQ(j["errors"].size(), 0u);
}

TEST(RunCommandBase, WithoutBaseTheFolderNameIsTheBaseName) {
  GameFolder folder;
  const std::string base = folder.Dir().filename().string();
  // The fourth line of the settings file names the start script. Register 5 set and register 6
  // absent prove that "comeco" ran instead of "inicio".
  folder.WriteRaw(base + ".mvx", JoinLines({"", "", "", "comeco"}));
  folder.Script("comeco", {"reg 5,1"});
  folder.Script("inicio", {"reg 6,1"});

  // The trailing slash checks that the base name still comes from the folder's own name.
  const Json j = RunGame(folder.Dir().string() + "/");
  EXPECT_EQ(j["slots"]["1"].string, "comeco");
  EXPECT_EQ(j["registers"]["5"].number, 1);
  EXPECT_FALSE(j["registers"].Has("6"));
}

struct Timer1Case {
  int ticks;
  int clock;      // register 21
  int slotRuns;   // runs of the script in function slot 10
};

class Timer1Ticks : public ::testing::TestWithParam<Timer1Case> {};

TEST_P(Timer1Ticks, AdvanceTheClockAndRunSlot10OnCountdown) {
  GameFolder folder;
  // Slot 10 is bound to tique, register 14 is set to 3, and Timer1 is switched on.
  folder.Script("inicio", {"fncdef 10,tique", "reg 14,3", "timer= on"});
  folder.Script("tique", {"inc 50"});
  const Timer1Case c = GetParam();
  const Json j = RunGame(folder.Dir().string(), {"--base", folder.Base(), "--ticks", std::to_string(c.ticks)});
  EXPECT_EQ(j["registers"]["21"].number, c.clock);
  EXPECT_EQ(j["registers"]["50"].number, c.slotRuns);
  // The script reported is the last one that ran.
  EXPECT_EQ(j["script"].string, c.slotRuns ? "tique" : "inicio");
  EXPECT_TRUE(j["timer1"].boolean);
}

// The clock in register 21 follows the tick count. The slot first runs on the third tick and then
// on every tick after it: at 5 ticks the clock reads 5 and the slot has run on ticks 3, 4 and 5.
INSTANTIATE_TEST_SUITE_P(Counts, Timer1Ticks,
                         ::testing::Values(Timer1Case{0, 0, 0}, Timer1Case{2, 2, 0},
                                           Timer1Case{3, 3, 1}, Timer1Case{5, 5, 3}));

TEST_F(RunCommand, Timer1TicksOnlyWhileItIsOn) {
  folder_.Script("inicio", {"fncdef 10,tique", "timer= on"});
  // tique skips to :fim while register 50 is below 3. On its third run it switches the timer off,
  // so after 10 ticks the clock still reads 3.
  folder_.Script("tique", {"inc 50", "se< 50,3,:fim", "timer= off", ":fim"});
  const Json j = Run({"--ticks", "10"});
  EXPECT_EQ(j["registers"]["21"].number, 3);
  EXPECT_EQ(j["registers"]["50"].number, 3);
  EXPECT_FALSE(j["timer1"].boolean);
}

TEST_F(RunCommand, RuntimeScriptTicksAfterTimer1AndWhileTimer2IsOn) {
  folder_.Script("inicio", {"runtime 250,pulso", "fncdef 10,tique", "timer= on"});
  folder_.Script("pulso", {"inc 60", "se< 60,3,:fim", "runtime off", ":fim"});
  // The Timer1 script looks at what the runtime script has done so far: nothing yet.
  folder_.Script("tique", {"se= 60,0,:fim", "inc 61", ":fim"});
  // Register 61 stays absent, so both Timer1 ticks ran before the first runtime tick. pulso stops
  // itself at 3, leaving the remaining runtime ticks unused.
  const Json j = Run({"--ticks", "2", "--ticks2", "10"});
  EXPECT_EQ(j["registers"]["60"].number, 3);
  EXPECT_FALSE(j["registers"].Has("61"));
  EXPECT_FALSE(j["timer2"]["on"].boolean);
  EXPECT_EQ(j["timer2"]["interval"].number, 250);
  EXPECT_EQ(j["timer2"]["target"].string, "pulso");
}

TEST_F(RunCommand, AFailureLandsInErrorsAndTheGameGoesOn) {
  // The division by zero ends inicio before "reg 6,1". The timer was already on, so Timer1 still
  // ticks.
  folder_.Script("inicio", {"fncdef 10,tique", "timer= on", "reg 5,1", "div 5,0", "reg 6,1"});
  folder_.Script("tique", {"inc 50", "div 50,0", "inc 51"});
  const Json j = Run({"--ticks", "2"});

  EXPECT_EQ(j["registers"]["5"].number, 1);
  EXPECT_FALSE(j["registers"].Has("6"));
  EXPECT_EQ(j["registers"]["50"].number, 2);
  EXPECT_FALSE(j["registers"].Has("51"));
  // There is one error from inicio and one from each of the two tique runs; each run stops before
  // "inc 51".
  ASSERT_EQ(j["errors"].size(), 3u);
  EXPECT_NE(j["errors"][0].string.find("inicio"), std::string::npos) << j["errors"][0].string;
  EXPECT_NE(j["errors"][1].string.find("tique"), std::string::npos) << j["errors"][1].string;
}

// ---- the demo game, as built into the build folder -----------------------------------------

std::string ReadFile(const std::filesystem::path& p) {
  // Binary mode returns the bytes unchanged, which the CP1252 comparisons below depend on.
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Looks up the register number that a def gave this name. If no name matches, the test fails and 0
// is returned.
int NamedRegister(const Json& state, const std::string& name) {
  for (const auto& [number, n] : state["names"].members)
    if (n.string == name) return static_cast<int>(state["registers"][number].number);
  ADD_FAILURE() << "no register named " << name;
  return 0;
}

// The demo as a player has it: a game folder with the settings file only, and every script and
// word list on the content server.
TEST(Demo, GreetsThePlayerThroughTheContentServer) {
  content::ServerOptions options;
  options.root = MVX_DEMO_DIR;
  content::ContentServer server(options);
  ASSERT_TRUE(server.Start());
  GameFolder game("vendaro");
  // The game folder holds only the settings file, copied from the built demo.
  game.WriteRaw("vendaro.mvx", ReadFile(std::filesystem::path(MVX_DEMO_GAME_DIR) / "vendaro.mvx"));

  const Json j = RunGame(game.Dir().string(), {"--base", "vendaro", "--url", server.BaseUrl()});
  server.Stop();
  // Scripts may be requested more than once; the verb list exactly once.
  EXPECT_GE(server.RequestsFor("inicio.scpt"), 1);
  EXPECT_EQ(server.RequestsFor("vendaro.vrb"), 1);
  EXPECT_EQ(j["errors"].size(), 0u);
  ASSERT_GE(j["message"].size(), 1u);
  // rfind with position 0 checks that the message starts with the greeting.
  EXPECT_EQ(j["message"][0].string.rfind("Boa noite, viajante! Bem-vindo a Vendaro.", 0), 0u)
      << j["message"][0].string;
  EXPECT_NE(j["message"][0].string.find("18 horas e 40 minutos"), std::string::npos);
  EXPECT_TRUE(j["timer1"].boolean);
  EXPECT_TRUE(j["timer2"]["on"].boolean);
}

TEST(Demo, ClockAndWindRunWithoutErrors) {
  // The server's folder alone is the whole game, read locally.
  const Json j = RunGame(MVX_DEMO_DIR, {"--base", "vendaro", "--ticks", "12", "--ticks2", "7"});
  EXPECT_EQ(j["errors"].size(), 0u);
  EXPECT_EQ(NamedRegister(j, "badaladas"), 1);
  EXPECT_EQ(NamedRegister(j, "rajadas"), 1);
  EXPECT_EQ(NamedRegister(j, "frio"), 1);
  // The bell adds its line under what the player was reading.
  ASSERT_EQ(j["message"].size(), 2u);
  EXPECT_EQ(j["message"][1].string, "Um sopro de vento faz o sino parado da torre soar baixinho.");
}

TEST(Demo, BuiltFilesGiveTheirSourcesBack) {
  const std::filesystem::path source = MVX_DEMO_SOURCE;
  const std::filesystem::path built = MVX_DEMO_DIR;
  int scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(source / "scripts")) {
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    const ToolResult r = RunTool({"decode", "--utf8", (built / (name + ".scpt")).string()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.empty()) << r.err;
    // Blank lines of a source are for the reader; a script file has none.
    std::string expected;
    // Blank lines are dropped and every remaining line ends in "\n", as decode prints it.
    for (const std::string& line : SplitLines(ReadFile(entry.path())))
      if (!line.empty()) expected += line + "\n";
    EXPECT_EQ(r.out, expected);
    ++scripts;
  }
  // Guards against an empty scripts folder letting the loop pass vacuously.
  EXPECT_GT(scripts, 0);
  for (const char* ext : {".mvx", ".ign", ".plr", ".vrb", ".msg", ".obj"}) {
    SCOPED_TRACE(ext);
    // The built file is converted from CP1252 to UTF-8 first, so a match means the build changed
    // only the encoding.
    EXPECT_EQ(Cp1252ToUtf8(ReadFile(built / (std::string("vendaro") + ext))),
              ReadFile(source / (std::string("vendaro") + ext)));
  }
}

}  // namespace
}  // namespace mvx::test
