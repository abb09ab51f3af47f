// Locations: entering and leaving them (the exit sections, what is cleared, the new location's
// script, the trays), the commands that go somewhere and the exits and location tests.
#include <gtest/gtest.h>

#include "game/world.h"
#include "world_fixture.h"

namespace mvx::test {
namespace {

// Adds to the world fixture a pair of scripts whose register writes show which parts of a location
// change ran, and in what order.
class LocationsTest : public WorldTest {
 protected:
  // A location script of the usual form: screen set-up, a link, the exits, "fim", then the exit
  // section. ":sair" lets a test leave from inside it, with CurrentScript still "sala".
  void WriteSala() {
    // Registers 40 to 43 each mark one part: 40 the entry code, 41 the exit section, 42 the line
    // after irpara inside ":sair", and 43 quarto's own script. Registers 15 and 16 and link 3 are
    // set here so that a later test can see them cleared on leaving.
    folder.Script("sala", {"add 40,1", "link 3,0,0,10,10,1,1,quarto", "norte= quarto",
                           "sul= porao", "leste= jardim", "oeste= rua", "reg 15,7", "reg 16,8",
                           "fim", ":sair", "irpara quarto", "add 42,1", ":saida", "add 41,1",
                           "msg= saindo"});
    folder.Script("quarto", {"add 43,1", "msg# no quarto"});
  }
};

TEST_F(LocationsTest, EnteringRunsTheScriptUpToFim) {
  WriteSala();
  ASSERT_TRUE(Run({"irpara sala", "add 49,1"}));
  EXPECT_EQ(S().CurrentLocation, "sala");
  EXPECT_EQ(S().CurrentScriptName, "sala");
  EXPECT_EQ(R(40), 1);
  EXPECT_EQ(R(41), 0) << "the exit section ran on entering";
  // The calling run is the test's own script, so register 49 stays 0 only if irpara hands control
  // to sala and never comes back.
  EXPECT_EQ(R(49), 0) << "irpara is a transfer: the calling run ends";
  EXPECT_EQ(S().ExitNorth, "quarto");
  EXPECT_EQ(S().ExitSouth, "porao");
  EXPECT_EQ(S().ExitEast, "jardim");
  EXPECT_EQ(S().ExitWest, "rua");
  EXPECT_EQ(S().Links[3].active, 1);
}

TEST_F(LocationsTest, LeavingRunsTheExitSectionThenClearsThenEnters) {
  WriteSala();
  ASSERT_TRUE(Run({"irpara sala"}));
  // Starting a run at ":sair" through HandleEvent is like an event firing while sala is loaded, so
  // the irpara inside it leaves from sala as a player would.
  ASSERT_TRUE(G().HandleEvent([&] { G().RunFromLabel(":sair"); }));

  EXPECT_EQ(R(41), 1) << "exit section of sala";
  EXPECT_EQ(R(42), 0) << "the line after irpara ran";
  EXPECT_EQ(R(43), 1) << "quarto's script";
  // The exit section's message came first, then quarto added its line.
  EXPECT_EQ(Shown(), "saindo\nno quarto");
  EXPECT_EQ(S().CurrentLocation, "quarto");
  EXPECT_EQ(S().CurrentScriptName, "quarto");
  EXPECT_EQ(S().ExitNorth, "");
  EXPECT_EQ(S().ExitSouth, "");
  EXPECT_EQ(S().ExitEast, "");
  EXPECT_EQ(S().ExitWest, "");
  EXPECT_EQ(R(15), 0);
  EXPECT_EQ(R(16), 0);
  EXPECT_EQ(S().Links[3].active, 0);
  EXPECT_EQ(S().Links[3].parameter, "quarto") << "clearing a link keeps its record";
}

TEST_F(LocationsTest, TheExitSectionSeesTheOldLocationAndItsExits) {
  // The ":ainda" jump happens only if CurrentLocation is still "sala" while ":saida" runs. So
  // register 41 being 1 proves that the exit section runs before the location changes.
  folder.Script("sala", {"fim", ":saida", "ifloc= sala,:ainda", "fim", ":ainda", "reg 41,1"});
  folder.Script("quarto", {"fim"});
  ASSERT_TRUE(Run({"irpara sala"}));
  ASSERT_TRUE(G().HandleEvent([&] { GoToLocation(G(), "quarto"); }));
  EXPECT_EQ(R(41), 1);
  EXPECT_EQ(S().CurrentLocation, "quarto");
}

TEST_F(LocationsTest, AMissingScriptStillChangesTheLocation) {
  folder.Script("sala", {"reg 15,3", "reg 16,4", "norte= x", "link 2,0,0,5,5,1,1,y", "fim",
                         ":saida", "add 41,1"});
  ASSERT_TRUE(Run({"irpara sala"}));
  // No script named "nada" exists. The exit section still runs and the location still changes, but
  // sala's seven lines stay loaded.
  ASSERT_TRUE(Line("irpara nada"));

  EXPECT_EQ(R(41), 1) << "the exit section of sala";
  EXPECT_EQ(S().CurrentLocation, "nada");
  EXPECT_EQ(S().CurrentScriptName, "sala") << "nothing was loaded";
  EXPECT_EQ(S().CurrentScript.size(), 7u);
  EXPECT_EQ(S().ExitNorth, "");
  EXPECT_EQ(R(15), 0);
  EXPECT_EQ(R(16), 0);
  EXPECT_EQ(S().Links[2].active, 0);
}

TEST_F(LocationsTest, IrparaToAMissingScriptEndsTheCallingRun) {
  ASSERT_TRUE(Run({"irpara nada", "reg 49,1"}));
  EXPECT_EQ(R(49), 0);
  EXPECT_EQ(S().CurrentLocation, "nada");
  EXPECT_TRUE(view.errors.empty());
}

// Every ":saida" line starts a run of its own, and the scan reads the list afresh after each.
struct ExitCase {
  // Names the instantiation; the generator below turns its blanks into underscores.
  const char* what;
  // The lines written as sala's script; the test enters sala with them and then leaves for quarto.
  std::vector<std::string> sala;
  // The value register 41 must hold after sala has been left.
  std::int32_t r41;
};

class ExitSections : public LocationsTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitSections, RunsEach) {
  folder.Script("sala", GetParam().sala);
  folder.Script("quarto", {"fim"});
  ASSERT_TRUE(Run({"irpara sala"}));
  ASSERT_TRUE(G().HandleEvent([&] { GoToLocation(G(), "quarto"); }));
  EXPECT_EQ(R(41), GetParam().r41);
}

// Worked values: 1+10=11; 1 then 10 through the label, then 10 again from the second match, so 21;
// ":saidas" and " :saida" are not exact matches, so 0; the se< jump repeats the section while
// register 41 is below 3, giving 3.
INSTANTIATE_TEST_SUITE_P(
    Saida, ExitSections,
    ::testing::Values(
        ExitCase{"two sections ended by fim", {"fim", ":saida", "add 41,1", "fim", ":saida", "add 41,10"}, 11},
        // The first section runs on through the second, which then runs again.
        ExitCase{"sections without fim", {"fim", ":saida", "add 41,1", ":saida", "add 41,10"}, 21},
        ExitCase{"no exit section", {"fim", ":saidas", "add 41,1", " :saida", "add 41,1"}, 0},
        ExitCase{"a section that jumps back", {"fim", ":saida", "add 41,1", "se< 41,3,:saida"}, 3}),
    [](const ::testing::TestParamInfo<ExitCase>& c) {
      // gtest accepts only letters, digits and underscores in parameter names, so each blank in
      // the description is replaced.
      std::string n = c.param.what;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

// Trace: the scan finds ":saida" at index 1 of sala, and "script outro" runs outro from the start,
// making 44=2 and 45=1. The scan then resumes at index 2, which in outro is ":saida", and 45
// becomes 2.
TEST_F(LocationsTest, AnExitSectionThatReplacesTheScriptGoesOnScanningTheNewOne) {
  // sala's section hands over to "outro"; the scan goes on in "outro" from the next index.
  folder.Script("sala", {"fim", ":saida", "script outro"});
  folder.Script("outro", {"add 44,1", "add 44,1", ":saida", "add 45,1"});
  folder.Script("quarto", {"add 43,1"});
  ASSERT_TRUE(Run({"irpara sala"}));
  ASSERT_TRUE(G().HandleEvent([&] { GoToLocation(G(), "quarto"); }));
  EXPECT_EQ(R(44), 2);
  EXPECT_EQ(R(45), 2) << "outro ran to its end, then its :saida line at index 2 ran again";
  EXPECT_EQ(R(43), 1);
}

TEST_F(LocationsTest, IfgoGoesOnlyFromTheGivenLocation) {
  folder.Script("quarto", {"add 43,1"});
  // Location is "sala". "porao" does not match, and "sala " with its trailing blank does not match
  // either, so only the third ifgo moves and ends the run.
  ASSERT_TRUE(Run({"local= sala", "ifgo porao,quarto", "add 48,1", "ifgo sala ,quarto",
                   "add 48,1", "ifgo sala,quarto", "add 49,1"}));
  EXPECT_EQ(R(48), 2) << "ifgo that does not go answers -1";
  EXPECT_EQ(R(43), 1);
  EXPECT_EQ(R(49), 0) << "ifgo that goes ends the run";
  EXPECT_EQ(S().CurrentLocation, "quarto");
}

TEST_F(LocationsTest, IrparaWithoutArgumentDoesNothing) {
  // Both the bare word and the word followed by one blank count as having no argument, so the run
  // goes on past each of them.
  ASSERT_TRUE(Run({"local= sala", "irpara", "reg 49,1", "irpara ", "reg 48,1"}));
  EXPECT_EQ(S().CurrentLocation, "sala");
  EXPECT_EQ(R(49), 1);
  EXPECT_EQ(R(48), 1);
}

TEST_F(LocationsTest, IrparaTakesTheWholeArgument) {
  folder.Script("sala grande", {"reg 43,1"});
  ASSERT_TRUE(Run({"irpara sala grande"}));
  EXPECT_EQ(S().CurrentLocation, "sala grande");
  EXPECT_EQ(R(43), 1);
}

TEST_F(LocationsTest, ExitsAndLocalSetWithoutRunningAnything) {
  folder.Script("sala", {"reg 43,1"});
  // Only the one blank after "=" is dropped, so "sul=  c" keeps a leading blank. Commas are not
  // split, and "oeste=" clears the west exit. "local=" changes the location without loading sala.
  ASSERT_TRUE(Run({"norte= a b", "sul=  c", "leste= d,e", "oeste= f", "oeste=", "local= sala"}));
  EXPECT_EQ(S().ExitNorth, "a b");
  EXPECT_EQ(S().ExitSouth, " c");
  EXPECT_EQ(S().ExitEast, "d,e");
  EXPECT_EQ(S().ExitWest, "");
  EXPECT_EQ(S().CurrentLocation, "sala");
  EXPECT_EQ(R(43), 0);
  EXPECT_EQ(S().CurrentScriptName, "teste");
}

struct IflocCase {
  // The location set with "local=" before the tested line runs.
  std::string location;  // CurrentLocation
  // The ifloc line under test, with ":sim" placed after "reg 49,1" so a taken jump skips the
  // write.
  std::string line;
  bool jumps;
};

class Ifloc : public LocationsTest, public ::testing::WithParamInterface<IflocCase> {};

TEST_P(Ifloc, Jumps) {
  // ":sim" is the last line, so a taken jump skips "reg 49,1" and leaves register 49 at 0.
  ASSERT_TRUE(Run({"local= " + GetParam().location, GetParam().line, "reg 49,1", ":sim"}));
  EXPECT_EQ(R(49), GetParam().jumps ? 0 : 1) << GetParam().line;
}

// The cases show that the comparison is exact and case-sensitive, that a label missing its ":"
// gets one, that a missing or empty label never jumps, and that "ifloc#" jumps on a mismatch.
INSTANTIATE_TEST_SUITE_P(
    Compare, Ifloc,
    ::testing::Values(IflocCase{"sala", "ifloc= sala,:sim", true},
                      IflocCase{"sala", "ifloc= sala,sim", true},  // ":" added
                      IflocCase{"sala", "ifloc= Sala,:sim", false},
                      IflocCase{"sala", "ifloc= sala ,:sim", false},  // not trimmed
                      IflocCase{"sala", "ifloc= sala", false},        // no label
                      IflocCase{"sala", "ifloc= sala,", false},
                      IflocCase{"sala", "ifloc# sala,:sim", false},
                      IflocCase{"sala", "ifloc# quarto,:sim", true},
                      IflocCase{"sala", "ifloc# sala ,:sim", true}));

TEST_F(LocationsTest, EnteringRedrawsBothTraysAfterTheNewScript) {
  // CHAVE is record 0 and LIVRO record 1, and tray slots hold record number plus one. So after the
  // script moves the key, the location slot reads 1 and the player slot reads 2, with one repaint
  // for each tray.
  folder.Data(".obj", ObjectLines({{"CHAVE", "uma chave", "porao", Flags({}), "1", "p.bmp"},
                                   {"LIVRO", "um livro", "jog1", Flags({1}), "1", "p.bmp"}}));
  Picture("p.bmp", Solid(4, 4, qRgb(255, 0, 0)));
  // The location's script moves the key here: the tray must show it.
  folder.Script("quarto", {"posobj CHAVE,loc"});
  ASSERT_TRUE(Run({"irpara quarto"}));
  EXPECT_EQ(S().LocationTraySlots[0], 1);
  EXPECT_EQ(S().PlayerTraySlots[0], 2);
  EXPECT_EQ(view.trayRepaints, 2);
}

}  // namespace
}  // namespace mvx::test
