// Lines no author meant to write: every byte value, very long lines, references far out of
// range. None of them may crash the game; where the rules give an answer, it is checked.
#include <gtest/gtest.h>

#include <random>

#include "core_fixture.h"
#include "script/command_table.h"

namespace mvx::test {
namespace {

class BadInputTest : public CoreTest {};

// Each command word is tried with every byte as a bare operand, as three equal fields, glued to
// the word without a blank, and alone. That is four lines per byte and 1024 per word, and the test
// only requires that none of them crashes.
TEST_F(BadInputTest, EveryByteAfterEveryCommandWord) {
  for (const Command& c : CommandTable()) {
    for (int b = 0; b < 256; ++b) {
      const std::string byte(1, static_cast<char>(b));
      for (const std::string& line :
           {std::string(c.word) + " " + byte, std::string(c.word) + " " + byte + "," + byte + "," + byte,
            std::string(c.word) + byte, byte}) {
        G().HandleEvent([&] { Exec(line); });
      }
    }
  }
  SUCCEED();
}

TEST_F(BadInputTest, ControlCharactersAroundOperandsAreTrimmed) {
  // The explicit length 8 keeps the trailing NUL inside the line, so it is trimmed like the other
  // control bytes.
  Exec(std::string("reg 5,7\0", 8));
  EXPECT_EQ(R(5), 7);
  // The literals are split so that \x01 and \x1f do not take the following digits into their hex
  // escapes. Register 5 goes from 7 to 8 here, then to 11 below.
  Exec("add \x01" "5\x1f,\x02" "1\x1f");
  EXPECT_EQ(R(5), 8);
  Exec("add 5,\x0b\x0c" "3\r");
  EXPECT_EQ(R(5), 11);
}

TEST_F(BadInputTest, Windows1252NamesWork) {
  // def names registers 5 and 6; reg sets 5 to 4 by name, and add puts that 4 into 6, which
  // started at 0.
  Exec("def 5,ação"_w);
  Exec("def 6,\xff\x80");
  Exec("reg ação,4"_w);
  Exec("add \xff\x80," + std::string("ação"_w));
  EXPECT_EQ(NonZero(), (std::map<int, std::int32_t>{{5, 4}, {6, 4}}));
}

TEST_F(BadInputTest, RandomLinesOfKnownWords) {
  folder.Script("alvo", {"inc 200"});
  // A fixed seed makes the 20000 lines the same on every run.
  std::mt19937 random(12345);
  const auto table = CommandTable();
  std::uniform_int_distribution<std::size_t> pick(0, table.size() - 1);
  std::uniform_int_distribution<int> len(0, 40);
  std::uniform_int_distribution<int> byte(0, 255);
  const char pieces[] = {',', ',', ' ', ':', '-', '$', 'x', '0', '1', '9', '\t'};
  std::uniform_int_distribution<std::size_t> piece(0, sizeof pieces - 1);
  for (int i = 0; i < 20000; ++i) {
    std::string line(table[pick(random)].word);
    line += ' ';
    const int n = len(random);
    // Even positions take a piece from the table and odd positions take any byte, so separators
    // and digits keep appearing among the noise.
    for (int k = 0; k < n; ++k)
      line += (k % 2) ? static_cast<char>(byte(random)) : pieces[piece(random)];
    G().HandleEvent([&] { Exec(line); });
  }
  // The game still works.
  R(1) = 0;
  // se= 1,1,fim jumps over the second inc when register 1 is 1, so it ends at 1, not 2.
  ASSERT_TRUE(Run({"inc 1", "se= 1,1,fim", "inc 1", ":fim"}));
  EXPECT_EQ(R(1), 1);
}

TEST_F(BadInputTest, AMegabyteLine) {
  const std::string big(1 << 20, '7');
  Exec("str= " + big);
  EXPECT_EQ(S().TextBuffer.size(), big.size());
  Exec("str+ " + big);
  EXPECT_EQ(S().TextBuffer.size(), 2 * big.size());
  Exec("str#");
  EXPECT_EQ(G().View().Message.at(0).size(), 2 * big.size());
  Exec("reg 1," + big);  // far too many digits: 0
  EXPECT_EQ(R(1), 0);
  // An unusable register reference resolves to 0, so the 5 lands in register 0.
  Exec("reg " + big + ",5");
  EXPECT_EQ(R(0), 5);
  const std::string name(1 << 20, 'n');
  Exec("def 2," + name);
  Exec("add " + name + ",3");
  EXPECT_EQ(R(2), 3);
  // No line equals the label, so goto returns -1.
  EXPECT_EQ(Exec("goto " + big), -1);
  Exec("fncdef 4," + big);
  EXPECT_EQ(S().FunctionSlots[4].size(), big.size());
  Exec("runtime 100," + big);  // no such script
  EXPECT_FALSE(G().Timer2On());
}

TEST_F(BadInputTest, AMegabyteLineInAScriptFile) {
  const std::string big(1 << 20, 'a');
  // The goto skips the megabyte line starting with /, so the buffer holds only the two strings,
  // and inc runs once.
  ASSERT_TRUE(Run({"str= " + big, "goto fim", "/ " + big, ":fim", "str+ " + big, "inc 1"}));
  EXPECT_EQ(S().TextBuffer.size(), 2 * big.size());
  EXPECT_EQ(R(1), 1);
}

TEST_F(BadInputTest, EveryByteInAScriptFileRuns) {
  std::vector<std::string> lines;
  for (int b = 0; b < 256; ++b) {
    // Byte b is put in front of a line that would set register 1 to b; the final inc 2 shows the
    // run reached its end.
    lines.push_back(std::string(1, static_cast<char>(b)) + "reg 1," + std::to_string(b));
  }
  lines.push_back("inc 2");
  ASSERT_TRUE(Run(lines));
  EXPECT_EQ(R(2), 1);
  // Only the blank in front leaves "reg" a command word.
  EXPECT_EQ(R(1), ' ');
}

TEST_F(BadInputTest, ReferencesFarOutOfRange) {
  for (const char* line :
       {"reg 99999999999,1", "reg 99999999999999999999999999,1", "inc 2147483648", "dec 4294967296",
        "reg -99999999999,1", "reg 0xFFFFFFFFF,1", "reg 1,99999999999", "add -1,1", "inc -2147483648",
        "se= 99999999999,1,x", "loop 99999999999,x", "def 99999999999,y", "fncdef 99999999999,z",
        "fncdef -99999999999,z", "reg 251,1", "reg 4294967297,1", "reg 0x100000001,1"}) {
    Exec(line);
  }
  // Register 0 is left out because invalid references resolve to it, so writes landing there are
  // expected.
  std::map<int, std::int32_t> nonzero = NonZero();
  nonzero.erase(0);
  EXPECT_TRUE(nonzero.empty());
  // The fncdef lines with huge indexes leave slots 2 to 10 empty.
  for (int n = 2; n <= 10; ++n) EXPECT_EQ(S().FunctionSlots[n], "");
}

TEST_F(BadInputTest, DeepHandOversDoNotExhaustTheStack) {
  // Every "script" line nests one run inside the other until the last one ends.
  ASSERT_TRUE(Run({"inc 1", "se< 1,500,:de_novo", "fim", ":de_novo", "script laco"}, "laco"));
  EXPECT_EQ(R(1), 500);
}

}  // namespace
}  // namespace mvx::test
