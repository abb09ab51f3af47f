// How a line splits into command word and arguments, and which lines do nothing.
#include <gtest/gtest.h>

#include <set>

#include "core_fixture.h"
#include "script/command_table.h"

namespace mvx::test {
namespace {

struct LineCase {
  std::string line;
  std::map<int, std::int32_t> registers;  // every register that is not 0 afterwards
};

class LineSyntaxTest : public CoreTest, public ::testing::WithParamInterface<LineCase> {};

// None of these lines jumps, so each answers -1.
TEST_P(LineSyntaxTest, ChangesExactlyTheseRegisters) {
  EXPECT_EQ(Exec(GetParam().line), -1);
  EXPECT_EQ(NonZero(), GetParam().registers);
}

// Blanks before the command word are skipped, but a tab is not. The word is case-sensitive and
// must be followed by a blank. "reg 5" has one field, so 5 is the value and the empty index means
// register 0. An index outside 0 to 250, or one written with "$" or "x", falls to register 0. Any
// malformed value makes the whole line do nothing. Lines beginning with "/", ";" or ":" are
// skipped.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineSyntaxTest,
    ::testing::Values(
        LineCase{"reg 5,10", {{5, 10}}},
        LineCase{"   reg 5,10", {{5, 10}}},
        LineCase{"\treg 5,10", {}},
        LineCase{" \treg 5,10", {}},
        LineCase{"REG 5,10", {}},
        LineCase{"Reg 5,10", {}},
        LineCase{"reg 5", {{0, 5}}},
        LineCase{"reg 0x10,1", {{16, 1}}},
        LineCase{"reg 0X10,1", {{16, 1}}},
        LineCase{"reg $10,1", {{0, 1}}},
        LineCase{"reg x10,1", {{0, 1}}},
        LineCase{"reg 251,7", {{0, 7}}},
        LineCase{"reg 250,7", {{250, 7}}},
        LineCase{"reg -3,7", {{0, 7}}},
        LineCase{"reg 99999999999,7", {{0, 7}}},
        LineCase{"reg 5,10,", {}},  // the value "10," is no number
        LineCase{"reg 5,7,8", {}},
        LineCase{"reg  5,10", {{5, 10}}},
        LineCase{"reg 5 , 10 ", {{5, 10}}},
        LineCase{"reg\t5,10", {}},
        LineCase{"reg\x01 5,10", {}},
        LineCase{"reg", {}},
        LineCase{"reg ", {}},
        LineCase{"reg 5,", {}},
        LineCase{"", {}},
        LineCase{"     ", {}},
        LineCase{"/reg 5,10", {}},
        LineCase{";reg 5,10", {}},
        LineCase{":reg 5,10", {}},
        LineCase{"  / reg 5,10", {}},
        LineCase{"  ;reg 5,10", {}},
        LineCase{"  :reg 5,10", {}},
        LineCase{"regs 5,10", {}},
        LineCase{"foo 5,10", {}},
        LineCase{"reg5,10", {}},
        LineCase{"add 5, 2", {{5, 2}}},
        LineCase{"sub 5,\t2\t", {{5, -2}}},
        LineCase{"inc 5", {{5, 1}}},
        LineCase{"inc  5 ", {{5, 1}}},
        LineCase{"dec 5", {{5, -1}}}));

// "$10" and "x1A" are not numbers in an operand, so "def" can give them to registers as names. As
// values they read those registers.
TEST_F(CoreTest, NamesWithPrefixCharactersAreNamesNotNumbers) {
  Exec("def 7,$10");
  Exec("def 8,x1A");
  Exec("reg $10,1");
  Exec("reg x1A,2");
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{7, 1}, {8, 2}}));
  Exec("reg 9,$10");  // $10 in a value is the name too
  EXPECT_EQ(R(9), 1);
}

// Every table word is unique, lowercase and free of blanks, and looking a word up returns its own
// entry. Lookup does not fold case.
TEST_F(CoreTest, EveryCommandWordIsDistinctAndLowerCaseWordsAreFound) {
  std::set<std::string_view> words;
  for (const Command& c : CommandTable()) {
    EXPECT_TRUE(words.insert(c.word).second) << c.word;
    EXPECT_EQ(FindCommand(c.word), &c);
    EXPECT_EQ(c.word.find(' '), std::string_view::npos);
  }
  EXPECT_EQ(FindCommand("Reg"), nullptr);
  EXPECT_EQ(FindCommand(""), nullptr);
}

TEST_F(CoreTest, AllCommandWordsOfTheLanguageAreInTheTable) {
  const char* all[] = {
      "refresh", "efeito", "clear",  "tela",   "msg=",   "msg#",    "msg+",   "link",
      "zeralinks", "tfont=", "mfont=", "print", "display", "sombra", "shape", "frame",
      "reg",     "rnd",    "add",    "sub",    "mul",    "div",     "inc",    "dec",
      "def",     "se=",    "se#",    "se>",    "se<",    "loop",    "ifloc=", "ifloc#",
      "url",     "web",    "download", "ifarq", "verifica", "irpara", "ifgo", "script",
      "norte=",  "sul=",   "leste=", "oeste=", "local=", "fncdef",  "timer=", "hud=",
      "fim",     "runtime", "defmsg", "str=",  "str+",   "str#",    "reload", "conta",
      "objs",    "list",   "ifoloc", "ifodnt", "ifojog", "ifoext",  "ifobj1", "ifobj2",
      "pega",    "pegue",  "pegar",  "solta",  "soltar", "solte",   "x_peg",  "x_poe",
      "x_slt",   "crie",   "criar",  "defobj", "posobj", "setbit",  "resbit", "ifbit",
      "play",    "stop",   "restart", "bufx",  "bufy",   "sgt=",    "sgt#",   "sgt$",
      "pausa",   "delay",  "telmod", "goto"};
  for (const char* w : all) EXPECT_NE(FindCommand(w), nullptr) << w;
  // The size check, together with the uniqueness test above, makes the table hold exactly these
  // words and no others.
  EXPECT_EQ(CommandTable().size(), std::size(all));
}

// The argument starts right after the first blank that follows the command word. Later blanks and
// commas are kept, and a missing argument gives "".
TEST_F(CoreTest, TheArgumentIsEverythingAfterTheFirstBlank) {
  Exec("str=   três  blancos, e vírgulas  "_w);
  EXPECT_EQ(S().TextBuffer, std::string("  três  blancos, e vírgulas  "_w));
  Exec("   str= x");
  EXPECT_EQ(S().TextBuffer, "x");
  Exec("str=");
  EXPECT_EQ(S().TextBuffer, "");
}

}  // namespace
}  // namespace mvx::test
