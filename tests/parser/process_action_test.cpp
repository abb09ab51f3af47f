// ProcessAction: a typed phrase from the phrase box to the script it names, with the echo, the
// registers, directions, the hyphen pronoun, list phrases, the fallbacks and the three replies.
#include <gtest/gtest.h>

#include <cstdio>

#include "parser_fixture.h"

namespace mvx::test {
namespace {

using Log = std::vector<std::string>;

// The fixture adds nothing to ParserTest; the numbers asserted below come from its word lists,
// where PEGUE, PANHE and APANHE share verb 10, PONHA is 9, LARGUE is 8, and nouns 1 to 8 are the
// lines of ESPADA, ESCUDO, CAPACETE, CHAVE, PORTA, LANTERNA, CORDA and PEDRA.
class ProcessActionTest : public ParserTest {};

TEST_F(ProcessActionTest, APhraseRunsTheScriptOfItsVerbAndNoun) {
  // The code puts the verb in two hex digits and each noun in three: PEGUE is verb 10, so 0A,
  // ESPADA is noun 1, so 001, and the absent second noun is 000, giving 0A001000.
  Counter("0A001000", 40);
  Say("pegue a espada");
  EXPECT_EQ(R(40), 1);
  EXPECT_EQ(R(31), 10);
  EXPECT_EQ(R(32), 1);
  EXPECT_EQ(R(33), 0);
  EXPECT_EQ(P().CommandCode, "0A001000");
  EXPECT_EQ(P().LastNoun, 1);
  // The phrase box is emptied once its text has been taken for parsing.
  EXPECT_EQ(G().View().Frase, "");
  // The box is emptied first; the echo clears the message area and shows in the status line.
  EXPECT_EQ(view.log, (Log{"frase:", "msg:", "stk:] PEGUE A ESPADA"}));
  EXPECT_TRUE(view.errors.empty());
}

TEST_F(ProcessActionTest, EchoRegistersAndReplyWhenNoScriptRuns) {
  struct Case {
    std::string phrase, echo;
    std::int32_t verb, noun1, noun2;
    int reply;
  } cases[] = {
      {"O NORTE", "]  ONORTE", 1, 0, 0, 3},             // ignored word before the verb
      {"PEGUE ESP", "] PEGUE ESPADA", 10, 1, 0, 2},     // prefix of a noun, completed
      {"apanhe o capacete", "] APANHE O CAPACETE", 10, 3, 0, 2},  // later synonyms
      {"PANH LAMI", "] PANHE LAMINA", 10, 1, 0, 2},     // a verb matches inside its line
      {"PONHA CHAVE PORTA", "] PONHA CHAVE PORTA", 9, 4, 5, 2},
      {"PONHA CHAVE XYZ PORTA", "] PONHA CHAVE", 9, 4, 0, 2},  // one word read for noun 2
      {"PEGUE XYZ", "] PEGUE", 10, 0, 0, 1},            // no noun: the verb's reply
      {"xyzzy espada", "] ", 0, 0, 0, 1},               // no verb
      {"um xyzzy", "]  UM", 0, 0, 0, 1},
      {"ESPADA", "] ", 0, 0, 0, 1},                     // a noun is no verb
  };
  for (const Case& c : cases) {
    // The registers are zeroed before each case so that a case that reads no noun cannot pass on
    // the previous case's values.
    R(31) = R(32) = R(33) = 0;
    Say(c.phrase);
    // Words that match nothing are left out of the echo, while ignored words are added to it after
    // a blank.
    EXPECT_EQ(Status(), c.echo) << c.phrase;
    EXPECT_EQ(R(31), c.verb) << c.phrase;
    EXPECT_EQ(R(32), c.noun1) << c.phrase;
    EXPECT_EQ(R(33), c.noun2) << c.phrase;
    // In these cases reply 1 follows a missing verb or noun, reply 2 a noun for which no script
    // ran, and reply 3 the direction NORTE with no exit.
    EXPECT_EQ(Message(), Log{Item(c.reply)}) << c.phrase;
  }
}

// ---- fallbacks --------------------------------------------------------------------------------

TEST_F(ProcessActionTest, TheFullScriptComesBeforeTheVerbsGeneralOne) {
  // The verb's general script has both nouns zeroed in its name, so it is a separate name from the
  // full code.
  Counter("0A001000", 40);
  Counter("0A000000", 41);
  Say("PEGUE ESPADA");
  EXPECT_EQ(R(40), 1);
  EXPECT_EQ(R(41), 0);
  EXPECT_EQ(R(30), 0);  // the object is looked up only when the full script is missing
}

TEST_F(ProcessActionTest, AnObjectWithoutItsOwnScriptGoesToTheVerbsGeneralScript) {
  Counter("0A000000", 41);
  Say("PEGUE CORDA");
  EXPECT_EQ(R(41), 1);
  EXPECT_EQ(R(30), 7);  // CORDA's record; PEDRA has none
  // CommandCode holds the name of the script that actually ran, here the fallback and not the code
  // of the phrase.
  EXPECT_EQ(P().CommandCode, "0A000000");
  EXPECT_TRUE(Message().empty());
}

TEST_F(ProcessActionTest, ANounThatIsNoObjectNeverFallsBackToTheVerb) {
  Counter("0A000000", 41);
  Say("PEGUE PEDRA");
  EXPECT_EQ(R(41), 0);
  EXPECT_EQ(R(30), 0);
  // PEDRA is still read as noun 8; only the fallback is refused, and reply 2 is shown.
  EXPECT_EQ(R(32), 8);
  EXPECT_EQ(Message(), Log{Item(2)});
}

TEST_F(ProcessActionTest, WithoutANounTheVerbsScriptIsTheOneToRun) {
  Counter("0A000000", 41);
  // XYZ is no noun, so both nouns stay 0 and the full code already equals the general script's
  // name.
  Say("PEGUE XYZ");
  EXPECT_EQ(R(41), 1);  // tried twice under the same name, run once
  EXPECT_TRUE(Message().empty());
}

TEST_F(ProcessActionTest, TheSecondNounIsPartOfTheCode) {
  // PONHA is verb 9, CHAVE noun 4 and PORTA noun 5; with the full script present, the version
  // without the second noun must not run.
  Counter("09004005", 40);
  Counter("09004000", 41);
  Say("PONHA CHAVE PORTA");
  EXPECT_EQ(R(40), 1);
  EXPECT_EQ(R(41), 0);
}

TEST_F(ProcessActionTest, NumbersTooBigForTheirDigitsWidenTheCode) {
  std::vector<std::string> verbs = Verbs();
  for (int i = static_cast<int>(verbs.size()) + 1; i < 300; ++i) {
    char word[16];
    std::snprintf(word, sizeof word, "VB%03d", i);
    verbs.push_back(word);
  }
  verbs.push_back("ULTIMO");
  folder.Data(".vrb", verbs);
  // Verb 300 is 12C in hex, three digits, so the code widens to nine characters instead of being
  // cut to two.
  Counter("12C001000", 40);
  Say("ULTIMO ESPADA");
  EXPECT_EQ(R(31), 300);
  EXPECT_EQ(R(40), 1);
}

// ---- directions -------------------------------------------------------------------------------

class DirectionTest : public ParserTest {
 protected:
  DirectionTest() {
    std::vector<std::string> verbs = {"NORTE", "LESTE", "SUL", "OESTE"};
    for (int i = 5; i <= 128; ++i) verbs.push_back("VB" + std::to_string(i));
    for (const char* v : {"SUBIR", "ENTRAR", "DESCER", "SAIR"}) verbs.push_back(v);
    folder.Data(".vrb", verbs);
  }
  void SetExits() {
    // SetExits is called before each case because every successful move changes the current
    // location.
    S().CurrentLocation = "aqui";
    S().ExitNorth = "norte_loc";
    S().ExitEast = "leste_loc";
    S().ExitSouth = "sul_loc";
    S().ExitWest = "oeste_loc";
  }
};

TEST_F(DirectionTest, VerbsModulo128MoveThroughTheExitsAndReplyWithoutAScript) {
  struct Case {
    std::string word;
    std::int32_t verb;
    std::string to;
  } cases[] = {
      {"NORTE", 1, "norte_loc"}, {"LESTE", 2, "leste_loc"},   {"SUL", 3, "sul_loc"},
      {"OESTE", 4, "oeste_loc"}, {"SUBIR", 129, "norte_loc"}, {"ENTRAR", 130, "leste_loc"},
      {"DESCER", 131, "sul_loc"}, {"SAIR", 132, "oeste_loc"},
  };
  for (const Case& c : cases) {
    SetExits();
    // ESPADA is added after the direction to show that no noun is read after it.
    Say(c.word + " ESPADA");
    EXPECT_EQ(R(31), c.verb) << c.word;
    EXPECT_EQ(S().CurrentLocation, c.to) << c.word;
    EXPECT_EQ(R(32), 0) << c.word;  // a direction reads no noun
    EXPECT_EQ(Status(), "] " + c.word) << c.word;
    // No direction script exists here, so reply 3 is shown even after a successful move.
    EXPECT_EQ(Message(), Log{Item(3)}) << c.word;
  }
}

TEST_F(DirectionTest, TheDirectionScriptRunsAfterTheMoveOrWithoutOne) {
  // ENTRAR is verb 130, yet its script is named 02000000: the code uses the verb modulo 128, so
  // ENTRAR and LESTE share it.
  Counter("02000000", 40);
  SetExits();
  Say("ENTRAR");
  EXPECT_EQ(S().CurrentLocation, "leste_loc");
  EXPECT_EQ(R(40), 1);
  EXPECT_EQ(P().CommandCode, "02000000");
  EXPECT_TRUE(Message().empty());

  SetExits();
  // With the east exit gone, LESTE stays put, but the direction script still runs and the count
  // reaches 2.
  S().ExitEast.clear();
  Say("LESTE");
  EXPECT_EQ(S().CurrentLocation, "aqui");
  EXPECT_EQ(R(40), 2);
}

TEST_F(DirectionTest, TheMoveLeavesAndEntersBeforeTheDirectionScript) {
  // The location script has a :saida section that counts in register 43 when the location is left.
  folder.Script("aqui", {"fim", ":saida", "inc 43"});
  Counter("leste_loc", 44);
  folder.Script("02000000", {"ifloc= leste_loc,:la", "fim", ":la", "inc 41"});
  // Running aqui first makes it the current location's script, so leaving it can run its exit
  // section.
  ASSERT_TRUE(G().HandleEvent([&] { G().RunScript("aqui"); }));
  SetExits();
  // Register 16 is set so the test can see it reset when the new location is entered.
  R(16) = 7;
  Say("LESTE");
  EXPECT_EQ(R(43), 1);  // the exit section of the location left
  EXPECT_EQ(R(44), 1);  // the script of the location entered
  EXPECT_EQ(R(41), 1);  // the direction script, run there
  EXPECT_EQ(R(16), 0);  // counted, then reset on entering
  // The exits set by SetExits are gone after entering leste_loc, whose counting script sets none.
  EXPECT_EQ(S().ExitNorth, "");
}

TEST_F(DirectionTest, NoExitAndNoScriptStaysAndReplies) {
  SetExits();
  S().ExitSouth.clear();
  Say("DESCER");
  EXPECT_EQ(S().CurrentLocation, "aqui");
  EXPECT_EQ(Message(), Log{Item(3)});
}

// ---- the hyphen -------------------------------------------------------------------------------

TEST_F(ProcessActionTest, AHyphenBeforeAnyCommandGivesNounZeroAndTheFirstNounLine) {
  // Before any command LastNoun is 0, so the pronoun gives noun 0 and reply 1, while the echo
  // shows the first noun line, ESPADA:LAMINA.
  Say("PEGUE-O");
  EXPECT_EQ(R(32), 0);
  EXPECT_EQ(Status(), "] PEGUE O ESPADA:LAMINA");
  EXPECT_EQ(Message(), Log{Item(1)});
}

TEST_F(ProcessActionTest, AHyphenStandsForNounOneOfTheLastCommand) {
  Counter("08003000", 40);
  Counter("09003005", 41);
  Say("PEGUE CAPACETE");
  EXPECT_EQ(P().LastNoun, 3);
  // The pronoun takes noun 3 from the previous phrase, so LARGUE-O runs 08003000.
  Say("LARGUE-O");
  EXPECT_EQ(R(32), 3);
  EXPECT_EQ(Status(), "] LARGUE O ELMO:CAPACETE");  // the whole noun line
  EXPECT_EQ(R(40), 1);
  // NA is the single word read after the pronoun; since it is no noun, the second noun stays 0.
  Say("PONHA-O NA PORTA");
  EXPECT_EQ(R(32), 3);
  EXPECT_EQ(R(33), 0);  // NA is no noun, and only one word is read after the pronoun
  Say("PONHA-O PORTA");
  EXPECT_EQ(R(33), 5);
  EXPECT_EQ(Status(), "] PONHA O ELMO:CAPACETE PORTA");
  EXPECT_EQ(R(41), 1);
}

TEST_F(ProcessActionTest, AHyphenWithAnEmptyNounListShowsNothing) {
  // With no noun lines at all, the pronoun has no line to show and nothing runs.
  folder.Data(".plr", {});
  Counter("0A000000", 40);
  Say("PEGUE-O");
  EXPECT_EQ(R(40), 0);
  EXPECT_TRUE(Message().empty());
  EXPECT_TRUE(view.errors.empty());
}

// ---- list phrases -----------------------------------------------------------------------------

class ListPhraseTest : public ParserTest {
 protected:
  ListPhraseTest() {
    // E is added to the ignored words so that it only joins items of the list.
    folder.Data(".ign", {"A:O:UM:UMA:E"});
    folder.Script("0A001000", {"inc 40", "msg= espada"});
    folder.Script("0A002000", {"inc 40", "msg= escudo"});
    folder.Script("0A003000", {"inc 40", "msg= elmo"});
  }
};

TEST_F(ListPhraseTest, EachObjectRunsItsScriptWithTheMessageAreaClearedBetween) {
  // The message area is cleared before each object after the first, and each script shows its own
  // word.
  Say("PEGUE ESPADA, ESCUDO E ELMO");
  EXPECT_EQ(view.log, (Log{"frase:", "msg:", "stk:] PEGUE ESPADA ESCUDO E ELMO", "msg:espada",
                           "msg:", "msg:escudo", "msg:", "msg:elmo"}));
  EXPECT_EQ(R(40), 3);
  // Registers 34 onward hold the nouns after the first: ESCUDO (2) and ELMO (3), with 0 after the
  // last.
  EXPECT_EQ(R(34), 2);
  EXPECT_EQ(R(35), 3);
  EXPECT_EQ(R(36), 0);
  // Noun 1 ends as the last object handled, and LastNoun follows it.
  EXPECT_EQ(R(32), 3);
  EXPECT_EQ(P().LastNoun, 3);
}

TEST_F(ListPhraseTest, TheFirstObjectForWhichNothingRunsEndsThePhrase) {
  // PEDRA runs nothing and gets reply 2, so ESCUDO after it is never handled.
  Say("PEGUE ESPADA, PEDRA E ESCUDO");
  EXPECT_EQ(R(40), 1);
  EXPECT_EQ(view.log, (Log{"frase:", "msg:", "stk:] PEGUE ESPADA PEDRA E ESCUDO", "msg:espada",
                           "msg:", "msg:" + Item(2)}));
}

TEST_F(ListPhraseTest, AtMostSixObjectsAreHandled) {
  Counter("0A000000", 41);
  // Of the six objects handled, ESPADA, ESCUDO and ELMO have their own scripts, while CHAVE, PORTA
  // and LANTERNA fall back to the general script.
  Say("PEGUE ESPADA, ESCUDO, ELMO, CHAVE, PORTA, LANTERNA, CORDA");
  EXPECT_EQ(R(40), 3);
  EXPECT_EQ(R(41), 3);
  // Register 38, the fifth list register, holds LANTERNA, noun 6, the last one read.
  EXPECT_EQ(R(38), 6);
  EXPECT_EQ(R(32), 6);  // CORDA was never read
}

TEST_F(ListPhraseTest, TheScriptsMayRewriteTheRestOfTheList) {
  // The first object's script writes noun 7 into register 34, so the next item handled is CORDA
  // and 0A007000 runs.
  folder.Script("0A001000", {"inc 40", "reg 34,7"});
  Counter("0A007000", 41);
  Say("PEGUE ESPADA E ESCUDO");
  EXPECT_EQ(R(40), 1);  // ESCUDO was replaced by CORDA
  EXPECT_EQ(R(41), 1);
}

TEST_F(ListPhraseTest, AFailingScriptEndsTheWholePhrase) {
  // Dividing by zero fails the script; one error is reported, and ESCUDO's script, which would
  // count in 40, never runs.
  folder.Script("0A001000", {"div 40,0"});
  Say("PEGUE ESPADA, ESCUDO");
  EXPECT_EQ(view.errors.size(), 1u);
  EXPECT_EQ(R(40), 0);
}

TEST_F(ProcessActionTest, WithoutEInTheIgnoreListEIsLookedUpAsANoun) {
  Counter("0A000000", 40);
  // Here E is read as a noun because it is a prefix of ESPADA, so the list holds four objects.
  Say("PEGUE ESCUDO, CHAVE E ELMO");
  // E begins ESPADA, the first line: it counts as that noun.
  EXPECT_EQ(Status(), "] PEGUE ESCUDO CHAVE ESPADA ELMO");
  EXPECT_EQ(R(34), 4);
  EXPECT_EQ(R(35), 1);
  EXPECT_EQ(R(36), 3);
  // No object has its own script, so the general script runs once for each of the four objects.
  EXPECT_EQ(R(40), 4);
}

// ---- registers, countdown, empty phrase -------------------------------------------------------

TEST_F(ProcessActionTest, ActionCountersAndTheListRegisters) {
  R(7) = 0;
  R(16) = 4;
  R(19) = 100;
  // Registers 34 to 38 are set to 9 so the test can see them cleared at the start of the phrase.
  for (int reg = 34; reg <= 38; ++reg) R(reg) = 9;
  Say("xyzzy");
  EXPECT_EQ(R(7), 0);  // counts only once a script started it
  // Registers 16 and 19 each gain one for every phrase, even a phrase that runs nothing.
  EXPECT_EQ(R(16), 5);
  EXPECT_EQ(R(19), 101);
  for (int reg = 34; reg <= 38; ++reg) EXPECT_EQ(R(reg), 0) << reg;
  // Once register 7 is nonzero, each phrase adds one to it.
  R(7) = 1;
  Say("xyzzy");
  EXPECT_EQ(R(7), 2);
}

TEST_F(ProcessActionTest, TheCountdownsLastActionRunsSlotTwoAndLeavesThePhrase) {
  Counter("0A001000", 40);
  Counter("tempo", 41);
  S().FunctionSlots[2] = "tempo";
  // Register 8 counts down once per phrase: the first phrase takes it from 2 to 1 and is parsed,
  // and the phrase that brings it to 0 runs slot 2 instead.
  R(8) = 2;
  Say("pegue espada");
  EXPECT_EQ(R(8), 1);
  EXPECT_EQ(R(40), 1);
  Say("pegue escudo");
  EXPECT_EQ(R(8), 0);
  EXPECT_EQ(R(41), 1);
  EXPECT_EQ(R(40), 1);
  // Register 19 counted both phrases, including the one the countdown swallowed.
  EXPECT_EQ(R(19), 2);
  EXPECT_EQ(R(32), 1);                    // still the last phrase's
  EXPECT_EQ(G().View().Frase, "pegue escudo");
  // The swallowed phrase is neither echoed nor parsed, and it stays in the box.
  EXPECT_EQ(Status(), "] PEGUE ESPADA");
  Say("pegue espada");                    // the countdown has ended
  EXPECT_EQ(R(40), 2);
  EXPECT_EQ(R(41), 1);
}

TEST_F(ProcessActionTest, TheCountdownEndsWithNothingWhenSlotTwoIsEmpty) {
  Counter("0A001000", 40);
  // The countdown ends on this phrase with slot 2 empty, so nothing runs and nothing is drawn.
  R(8) = 1;
  Say("pegue espada");
  EXPECT_EQ(R(40), 0);
  EXPECT_EQ(G().View().Frase, "pegue espada");
  EXPECT_TRUE(view.log.empty());
}

TEST_F(ProcessActionTest, AnEmptyPhraseRunsTheLocationAgainAndRedrawsTheTrays) {
  Counter("sala", 42);
  S().CurrentLocation = "sala";
  S().ExitNorth = "fora";
  R(34) = 9;
  Say("");
  // The empty phrase shows the visor, runs the location script again, and draws the trays twice,
  // without clearing the exits or the list registers.
  EXPECT_EQ(visorShown, 1);
  EXPECT_EQ(R(42), 1);
  EXPECT_EQ(S().ExitNorth, "fora");  // nothing is cleared before the run
  EXPECT_EQ(R(34), 9);
  EXPECT_EQ(view.log, (Log{"frase:", "msg:", "stk:] ", "trays", "trays"}));

  // With no current location nothing runs, but the echo and both tray redraws still happen.
  S().CurrentLocation.clear();
  Say("");
  EXPECT_EQ(R(42), 1);
  EXPECT_EQ(view.log, (Log{"frase:", "msg:", "stk:] ", "trays", "trays"}));
}

TEST_F(ProcessActionTest, APhraseOfBlanksIsNotEmpty) {
  Counter("sala", 42);
  S().CurrentLocation = "sala";
  // Three blanks are not the empty phrase; they are parsed, find no verb, and get reply 1.
  Say("   ");
  EXPECT_EQ(visorShown, 0);
  EXPECT_EQ(R(42), 0);
  EXPECT_EQ(Message(), Log{Item(1)});
}

TEST_F(ProcessActionTest, AShortMessageListShowsNothingForTheMissingReplies) {
  // With only two items, item 1 is um, while replies 2 and 3 fall beyond the list and show
  // nothing.
  folder.Data(".msg", {"zero", "um"});
  Say("PEGUE PEDRA");
  EXPECT_TRUE(Message().empty());
  Say("NORTE");
  EXPECT_TRUE(Message().empty());
  Say("xyzzy");
  EXPECT_EQ(Message(), Log{"um"});
  folder.Data(".msg", {});
  G().LoadWordLists(true);  // an empty file: no items at all
  Say("xyzzy");
  EXPECT_TRUE(Message().empty());
  EXPECT_TRUE(view.errors.empty());
}

TEST_F(ProcessActionTest, ReloadedWordListsAreUsedAtOnce) {
  Counter("0A001000", 40);
  Counter("0A002000", 41);
  Say("PEGUE ESCUDO");
  EXPECT_EQ(R(32), 2);
  EXPECT_EQ(R(41), 1);
  // After the reload, ESCUDO is noun 1 and ELMO noun 2, so the same phrase runs 0A001000.
  folder.Data(".plr", {"ESCUDO", "ELMO"});
  G().LoadWordLists(true);
  Say("PEGUE ESCUDO");
  EXPECT_EQ(R(32), 1);
  EXPECT_EQ(R(40), 1);
  Say("PEGUE ELMO");
  EXPECT_EQ(R(32), 2);
  EXPECT_EQ(R(41), 2);
}

}  // namespace
}  // namespace mvx::test
