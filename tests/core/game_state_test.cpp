// The game state: its initial values, clearing the links, counting objects and register names.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "game/game_state.h"

namespace mvx::test {
namespace {

TEST(GameStateStart, EverythingHasItsInitialValue) {
  GameState s;
  // The loop runs up to and including RegisterCount, so registers 0 through 250 all exist, which
  // makes 251.
  for (int i = 0; i <= RegisterCount; ++i) {
    EXPECT_EQ(s.Registers[i], 0) << "register " << i;
    EXPECT_EQ(s.Registers.Name(i), "") << "name " << i;
  }
  EXPECT_EQ(RegisterCount, 250);
  EXPECT_EQ(s.LastRegister, 0);
  EXPECT_EQ(s.TextBuffer, "");
  EXPECT_EQ(s.MessageLine, 0);
  for (const TLink& l : s.Links) EXPECT_EQ(l.active, 0);
  // HoverLink starts at -1 rather than at the index of any link.
  EXPECT_EQ(s.HoverLink, -1);
  EXPECT_EQ(s.PlayerName, "jog1");
  EXPECT_EQ(s.CurrentLocation, "");
  EXPECT_EQ(s.ExitNorth, "");
  EXPECT_EQ(s.ExitSouth, "");
  EXPECT_EQ(s.ExitEast, "");
  EXPECT_EQ(s.ExitWest, "");
  // Slot 1 starts as "inicio" and slots 2 to 10 start empty; slot 0 is not checked.
  EXPECT_EQ(s.FunctionSlots[1], "inicio");
  for (int n = 2; n <= 10; ++n) EXPECT_EQ(s.FunctionSlots[n], "") << "slot " << n;
  EXPECT_EQ(s.ScreenPicture, "");
  EXPECT_EQ(s.ShapePicture, "");
  EXPECT_EQ(s.FramePicture, "");
  EXPECT_EQ(s.HudPicture, "");
  EXPECT_EQ(s.ShadowDx, 0);
  EXPECT_EQ(s.ShadowDy, 0);
  EXPECT_EQ(s.ShadowColour, 0xFFFFFFu);
  for (const auto& sg : s.SuggestionScripts) EXPECT_EQ(sg, "");
  EXPECT_TRUE(s.CurrentScript.empty());
  EXPECT_EQ(s.CurrentScriptName, "");
  // Both line counters start at -1, and both scripts start empty.
  EXPECT_EQ(s.LineCounter, -1);
  EXPECT_TRUE(s.RuntimeScript.empty());
  EXPECT_EQ(s.RuntimeTarget, "");
  EXPECT_EQ(s.TimerLineCounter, -1);
  EXPECT_FALSE(s.RuntimeMark);
}

TEST(GameStateStart, ScriptExtensionAndDefaults) {
  EXPECT_STREQ(ScriptExtension, ".scpt");
  EXPECT_STREQ(DefaultIgnoreList, "A:O:UM:UMA");
}

// ClearLinks resets only `active`. Position, size, cursor kind, action and parameter all survive
// the call.
TEST(GameStateLinks, ClearLinksSwitchesOffButKeepsEveryOtherField) {
  GameState s;
  for (int i = 0; i < 10; ++i) {
    TLink& l = s.Links[static_cast<std::size_t>(i)];
    l.active = 1;
    l.x = i;
    l.y = 2 * i;
    l.height = 30 + i;
    l.width = 40 + i;
    l.cursorKind = static_cast<std::uint8_t>(i);
    l.action = static_cast<std::uint8_t>(i);
    l.parameter = "p" + std::to_string(i);
  }
  s.ClearLinks();
  for (int i = 0; i < 10; ++i) {
    const TLink& l = s.Links[static_cast<std::size_t>(i)];
    EXPECT_EQ(l.active, 0);
    EXPECT_EQ(l.x, i);
    EXPECT_EQ(l.y, 2 * i);
    EXPECT_EQ(l.height, 30 + i);
    EXPECT_EQ(l.width, 40 + i);
    EXPECT_EQ(l.cursorKind, i);
    EXPECT_EQ(l.action, i);
    EXPECT_EQ(l.parameter, "p" + std::to_string(i));
  }
}

// ---- CountObjects -----------------------------------------------------------------------------

struct CountCase {
  const char* what;
  std::string place;
  std::string flags;
  int loc;  // expected CountObjects("loc") with the player in "sala"
  int jog;  // expected CountObjects("jog")
};

class CountObjectsTest : public ::testing::TestWithParam<CountCase> {};

// The player keeps the default name "jog1", so a place of "jog1" means the player holds the
// object.
TEST_P(CountObjectsTest, CountsOneRecord) {
  const CountCase& c = GetParam();
  GameState s;
  s.CurrentLocation = "sala";
  s.ObjectList = ObjectRecord("ESPADA", c.place, c.flags);
  EXPECT_EQ(s.CountObjects("loc"), c.loc);
  EXPECT_EQ(s.CountObjects("jog"), c.jog);
}

// "loc" counts an object whose place equals CurrentLocation with flag 1 "." and flag 8 ".". "jog"
// counts an object whose place equals PlayerName with flag 1 "X", whatever flag 8 holds. Flag 2
// changes neither count, and flag characters missing from a short line read as ".". Any other
// character is neither "X" nor ".".
INSTANTIATE_TEST_SUITE_P(
    Records, CountObjectsTest,
    ::testing::Values(
        CountCase{"lying here", "sala", Flags({}), 1, 0},
        CountCase{"lying here, hidden", "sala", Flags({8}), 0, 0},
        CountCase{"lying elsewhere", "cozinha", Flags({}), 0, 0},
        CountCase{"carried flag but place is here", "sala", Flags({1}), 0, 0},
        CountCase{"carried", "jog1", Flags({1}), 0, 1},
        CountCase{"carried and hidden: 8 not looked at", "jog1", Flags({1, 8}), 0, 1},
        CountCase{"place is the player, not carried", "jog1", Flags({}), 0, 0},
        CountCase{"carried flag, place elsewhere", "cozinha", Flags({1}), 0, 0},
        CountCase{"inside a container here", "sala", Flags({2}), 1, 0},
        CountCase{"short flags line reads clear", "sala", ".......", 1, 0},
        CountCase{"short flags line with flag 1", "jog1", "X", 0, 1},
        CountCase{"place compares case-sensitively", "Sala", Flags({}), 0, 0},
        // Neither "X" nor ".": not clear, so not listed or shown here, and not carried either.
        CountCase{"other character in flag 1", "sala", "-..................", 0, 0},
        CountCase{"other character in flag 8", "sala", ".......-............", 0, 0}));

// Only the exact lowercase words "loc" and "jog" count anything. Case, trailing blanks and other
// words give 0.
TEST(GameStateCount, OtherWordsCountNothing) {
  GameState s;
  s.CurrentLocation = "sala";
  s.ObjectList = ObjectRecord("ESPADA", "sala", Flags({}));
  auto carried = ObjectRecord("CHAVE", "jog1", Flags({1}));
  s.ObjectList.insert(s.ObjectList.end(), carried.begin(), carried.end());
  for (const char* w : {"", "LOC", "JOG", "loc ", "x", "jogo"}) EXPECT_EQ(s.CountObjects(w), 0) << w;
  EXPECT_EQ(s.CountObjects("loc"), 1);
  EXPECT_EQ(s.CountObjects("jog"), 1);
}

// Traced: i = 0, 2 and 4 lie in "sala" with only flag 4 set, which gives 3 for "loc". i = 1 and 3
// are held by "jog1" with flag 1, which gives 2 for "jog". An empty list gives 0 for both.
TEST(GameStateCount, SeveralRecordsAndAnEmptyList) {
  GameState s;
  s.CurrentLocation = "sala";
  EXPECT_EQ(s.CountObjects("loc"), 0);
  EXPECT_EQ(s.CountObjects("jog"), 0);
  for (int i = 0; i < 5; ++i) {
    auto r = ObjectRecord("O" + std::to_string(i), i % 2 ? "jog1" : "sala", Flags({i % 2 ? 1 : 4}));
    s.ObjectList.insert(s.ObjectList.end(), r.begin(), r.end());
  }
  EXPECT_EQ(s.CountObjects("loc"), 3);
  EXPECT_EQ(s.CountObjects("jog"), 2);
}

TEST(GameStateCount, IncompleteLastRecordIsVisited) {
  GameState s;
  s.CurrentLocation = "sala";
  s.ObjectList = ObjectRecord("ESPADA", "cozinha", Flags({}));
  // Word, description and place of a second record, its flags line missing (reads as clear).
  s.ObjectList.insert(s.ObjectList.end(), {"CHAVE", "uma chave", "sala"});
  // ObjectCount leaves out the incomplete CHAVE record, but CountObjects still visits it and reads
  // its missing flags as clear.
  EXPECT_EQ(s.ObjectCount(), 1);  // the lookup sees only complete records
  EXPECT_EQ(s.CountObjects("loc"), 1);

  s.ObjectList.resize(10);
  s.ObjectList.insert(s.ObjectList.end(), {"CHAVE", "uma chave", "jog1", "X"});
  EXPECT_EQ(s.CountObjects("jog"), 1);
}

// ---- register names ---------------------------------------------------------------------------

TEST(GameStateNames, LookupFindsTheLowestRegisterAndNeverRegisterZero) {
  // FindByName returns 0 when no register from 1 to 250 holds the name, so register 0's name is
  // never matched. With duplicates, the lowest index wins and FindLastByName gives the highest.
  // Matching is exact, with no case folding or trimming.
  RegisterFile r;
  r.SetName(0, "vidas");
  EXPECT_EQ(r.FindByName("vidas"), 0);
  r.SetName(9, "vidas");
  r.SetName(3, "vidas");
  r.SetName(250, "ouro");
  EXPECT_EQ(r.FindByName("vidas"), 3);
  EXPECT_EQ(r.FindLastByName("vidas"), 9);
  EXPECT_EQ(r.FindByName("ouro"), 250);
  EXPECT_EQ(r.FindByName("Vidas"), 0);
  EXPECT_EQ(r.FindByName(" vidas"), 0);
  EXPECT_EQ(r.FindByName(""), 0);  // unnamed registers are not named ""
}

// ResetNumbered zeroes registers 1 to 250 and drops their names, so "x" is no longer found.
// Register 0 keeps its value.
TEST(GameStateNames, ResetKeepsRegisterZeroOnly) {
  RegisterFile r;
  r[0] = 7;
  r[1] = 8;
  r[250] = 9;
  r.SetName(5, "x");
  r.ResetNumbered();
  EXPECT_EQ(r[0], 7);
  EXPECT_EQ(r[1], 0);
  EXPECT_EQ(r[250], 0);
  EXPECT_EQ(r.Name(5), "");
  EXPECT_EQ(r.FindByName("x"), 0);
}

// After Create without any data file: the built-in defaults.
class GameCreateTest : public CoreTest {};

// With no data file present, Create gives the built-in lists and slot 1 "inicio". Login and
// password are empty, both timers are off and every register is 0.
TEST_F(GameCreateTest, NoDataFilesGiveTheDefaults) {
  EXPECT_EQ(S().IgnoreList, std::vector<std::string>{"A:O:UM:UMA"});
  EXPECT_TRUE(S().NounList.empty());
  EXPECT_TRUE(S().VerbList.empty());
  EXPECT_TRUE(S().MessageList.empty());
  EXPECT_TRUE(S().ObjectList.empty());
  EXPECT_EQ(S().FunctionSlots[1], "inicio");
  EXPECT_EQ(G().Login, "");
  EXPECT_EQ(G().Senha, "");
  EXPECT_FALSE(G().Timer1On());
  EXPECT_FALSE(G().Timer2On());
  EXPECT_TRUE(NonZero().empty());
}

}  // namespace
}  // namespace mvx::test
