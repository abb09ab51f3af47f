// The script file format: hexadecimal pairs XORed with the key, the key running on through the
// whole file, and how damage, odd lengths and empty file lines read.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "core_fixture.h"
#include "game/script_file.h"
#include "game/script_list.h"

namespace mvx::test {
namespace {

// Encodes `text` as one file line with the key starting at position `k`, which it advances.
std::string EncodeAt(std::string_view text, unsigned& k, bool lower = false) {
  // Each byte is XORed with ScriptKey at position k mod 12 and written as two hexadecimal digits.
  // Because k is passed by reference, consecutive calls continue one running key, as the lines of
  // a file do.
  std::string out;
  for (char c : text) {
    const unsigned v = static_cast<unsigned char>(c) ^ ScriptKey[k % 12];
    char pair[3];
    std::snprintf(pair, sizeof pair, lower ? "%02x" : "%02X", v);
    out += pair;
    k = (k + 1) % 12;
  }
  return out;
}

// Wraps DecodeScript for the tests. It returns the decoded lines and reports the ok flag only when
// the caller asks for it.
std::vector<std::string> Decode(std::string_view file, bool* ok = nullptr) {
  std::vector<std::string> out;
  const DecodeResult r = DecodeScript(file, out);
  if (ok) *ok = r.ok;
  return out;
}

// One k is shared across all three lines, so each line picks up the key where the previous one
// stopped.
TEST(ScriptFile, DecodesLinesWithTheKeyRunningOnAcrossLines) {
  unsigned k = 0;
  std::string file = EncodeAt("reg 1,2", k) + "\r\n";
  file += EncodeAt("msg= Olá"_w, k) + "\r\n";
  file += EncodeAt(":fim", k) + "\r\n";
  EXPECT_EQ(Decode(file), (std::vector<std::string>{"reg 1,2", std::string("msg= Olá"_w), ":fim"}));
}

// "abcde" advances the key to position 5. The decoder therefore reads the second line from
// position 5, while it was encoded from 0, and gets other text.
TEST(ScriptFile, TheSameLineEncodesDifferentlyAfterOtherText) {
  unsigned k0 = 0;
  unsigned k5 = 5;
  EXPECT_NE(EncodeAt("reg 1,2", k0), EncodeAt("reg 1,2", k5));
  // A second line encoded as if it started the file does not read back.
  unsigned k = 0;
  std::string file = EncodeAt("abcde", k) + "\r\n";
  unsigned fresh = 0;
  file += EncodeAt("reg 1,2", fresh) + "\r\n";
  auto lines = Decode(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1], "reg 1,2");
}

// Blank separators, including a lone "\r" or "\n", add no script line, and "defg" still decodes
// from the key position that "abc" left.
TEST(ScriptFile, EmptyFileLinesAreSkippedWithoutAdvancingTheKey) {
  unsigned k = 0;
  std::string file = EncodeAt("abc", k) + "\r\n\r\n\n\r";
  file += EncodeAt("defg", k) + "\r\n\r\n";
  file += EncodeAt("h", k);
  EXPECT_EQ(Decode(file), (std::vector<std::string>{"abc", "defg", "h"}));
}

TEST(ScriptFile, AnyLineEndWorks) {
  unsigned k = 0;
  std::string file = EncodeAt("um", k) + "\n";
  file += EncodeAt("dois", k) + "\r";
  file += EncodeAt("tres", k) + "\r\n";
  file += EncodeAt("quatro", k);
  EXPECT_EQ(Decode(file), (std::vector<std::string>{"um", "dois", "tres", "quatro"}));
}

// The stray odd characters do not move the key, since "c" and "d" still decode. A one-character
// line yields an empty script line, whereas an empty file line yields none.
TEST(ScriptFile, OddLengthLinesLoseTheirLastCharacter) {
  unsigned k = 0;
  std::string file = EncodeAt("ab", k) + "7\r\n";  // five characters: two pairs and a stray
  file += "Z\r\n";                                // one character: an empty script line
  file += EncodeAt("c", k) + "q\r\n";             // three characters, stray not hexadecimal
  file += EncodeAt("d", k) + "\r\n";
  bool ok = false;
  EXPECT_EQ(Decode(file, &ok), (std::vector<std::string>{"ab", "", "c", "d"}));
  EXPECT_TRUE(ok);
}

TEST(ScriptFile, LowerCaseDigitsRead) {
  unsigned k = 0;
  std::string file = EncodeAt("reg 1,2", k, true) + "\r\n";
  file += EncodeAt("goto fim", k, true);
  EXPECT_EQ(Decode(file), (std::vector<std::string>{"reg 1,2", "goto fim"}));
}

// Each line has 256 bytes, and 256 mod 12 is 4, so the second line starts at key position 4 rather
// than 0.
TEST(ScriptFile, EveryByteValueDecodes) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  unsigned k = 0;
  std::string file = EncodeAt(all, k) + "\r\n";
  file += EncodeAt(all, k);
  bool ok = false;
  const auto lines = Decode(file, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(lines, (std::vector<std::string>{all, all}));
}

// 1<<20 is 1048576 bytes. Every seventh byte takes the low byte of its index, so most byte values
// occur.
TEST(ScriptFile, AMegabyteLine) {
  std::string big(1 << 20, 'x');
  for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>(i & 0xFF);
  unsigned k = 0;
  std::string file = EncodeAt(big, k) + "\r\n";
  file += EncodeAt("fim", k);
  bool ok = false;
  const auto lines = Decode(file, &ok);
  EXPECT_TRUE(ok);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], big);
  EXPECT_EQ(lines[1], "fim");
}

// A damaged pair stops the load; the lines before its line stay.
struct DamageCase {
  std::string pair;
};

class DamagedPairTest : public ::testing::TestWithParam<DamageCase> {};

// The damage sits in the third file line. Lines one and two are kept, ok becomes false, and
// nothing from the damaged line onward is kept.
TEST_P(DamagedPairTest, StopsWithEarlierLinesKept) {
  unsigned k = 0;
  std::string file = EncodeAt("reg 1,1", k) + "\r\n";
  file += EncodeAt("reg 2,2", k) + "\r\n";
  file += EncodeAt("ab", k) + GetParam().pair;
  file += EncodeAt("cd", k) + "\r\n";
  file += EncodeAt("reg 3,3", k) + "\r\n";
  bool ok = true;
  EXPECT_EQ(Decode(file, &ok), (std::vector<std::string>{"reg 1,1", "reg 2,2"}));
  EXPECT_FALSE(ok);

  bool firstOk = true;
  // With the damaged pair in the first file line, no line at all is kept.
  EXPECT_TRUE(Decode(GetParam().pair + "\r\n" + file, &firstOk).empty());
  EXPECT_FALSE(firstOk);
}

// None of these pairs is two hexadecimal digits: letters past F, blanks, signs, a "0x" prefix, a
// NUL, high bytes and a tab.
INSTANTIATE_TEST_SUITE_P(Pairs, DamagedPairTest,
                         ::testing::Values(DamageCase{"G0"}, DamageCase{"0g"}, DamageCase{" 1"},
                                           DamageCase{"1 "}, DamageCase{"-1"}, DamageCase{"+1"},
                                           DamageCase{"0x"}, DamageCase{std::string("\0" "1", 2)},
                                           DamageCase{"\xff\xff"}, DamageCase{"\t1"}));

// EncodeScript writes nothing for the empty line, so the expected text runs one key only over the
// non-empty lines.
TEST(ScriptFile, TheEditorsWriterReadsBack) {
  const std::vector<std::string> lines = {"reg 1,2", "", "  msg= a\xe7\xe3o", ":fim", "\x01\xff"};
  const std::string file = EncodeScript(lines);
  EXPECT_EQ(Decode(file), (std::vector<std::string>{"reg 1,2", "  msg= a\xe7\xe3o", ":fim", "\x01\xff"}));
  // Upper-case digits, CR LF after every line, nothing for the empty line.
  unsigned k = 0;
  std::string expected;
  for (const auto& l : lines)
    if (!l.empty()) expected += EncodeAt(l, k) + "\r\n";
  EXPECT_EQ(file, expected);
}

// The fixed seed 777 makes the 3000 files repeatable. The rule checked is that ok goes with a
// failedFileLine of 0. On failure, the decoded lines number fewer than failedFileLine.
TEST(ScriptFile, RandomBytesNeverCrashTheReader) {
  std::mt19937 random(777);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> hex(0, 15);
  std::uniform_int_distribution<int> length(0, 300);
  for (int i = 0; i < 3000; ++i) {
    std::string file;
    const int n = length(random);
    for (int k = 0; k < n; ++k) {
      // Mostly hexadecimal digits and line ends, so that decoding gets far.
      const int pick = byte(random);
      if (pick < 200)
        file.push_back("0123456789abcdefABCDEF"[hex(random)]);
      else if (pick < 230)
        file.push_back(pick & 1 ? '\r' : '\n');
      else
        file.push_back(static_cast<char>(byte(random)));
    }
    std::vector<std::string> out;
    const DecodeResult r = DecodeScript(file, out);
    if (r.ok) {
      EXPECT_EQ(r.failedFileLine, 0);
    } else {
      EXPECT_GT(r.failedFileLine, 0);
      EXPECT_LT(out.size(), static_cast<std::size_t>(r.failedFileLine));
    }
  }
}

// A missing file returns false and empties the list. A damaged file returns false and keeps the
// lines before the damage. A good file, or an empty one, returns true and replaces the list.
TEST(LoadScriptFile, MissingDamagedAndGoodFiles) {
  GameFolder folder;
  DiskFiles files;
  ScriptList list;
  list.assign({"velha"});
  EXPECT_FALSE(LoadScriptFile(files, folder.Path("nada.scpt"), list));
  EXPECT_TRUE(list.empty());

  unsigned k = 0;
  std::string damaged = EncodeAt("inc 1", k) + "\r\nXY\r\n";
  damaged += EncodeAt("inc 2", k);
  folder.WriteRaw("ruim.scpt", damaged);
  list.assign({"velha"});
  EXPECT_FALSE(LoadScriptFile(files, folder.Path("ruim.scpt"), list));
  EXPECT_EQ(list.lines(), std::vector<std::string>{"inc 1"});

  folder.Script("bom", {"inc 1", "inc 2"});
  EXPECT_TRUE(LoadScriptFile(files, folder.Path("bom.scpt"), list));
  EXPECT_EQ(list.lines(), (std::vector<std::string>{"inc 1", "inc 2"}));

  folder.WriteRaw("vazio.scpt", "");
  EXPECT_TRUE(LoadScriptFile(files, folder.Path("vazio.scpt"), list));
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace mvx::test
