// encode, decode, cp1252, info and argument handling of the real mvx binary.
#include <gtest/gtest.h>

#include <regex>

#include "game/cp1252.h"
#include "game/script_file.h"
#include "game/text_lines.h"
#include "mvx/tool_runner.h"

namespace mvx::test {
namespace {

// Each test gets a fresh GameFolder, and Path names a file inside it, so the tool's outputs never
// collide between tests.
class CodecCommands : public ::testing::Test {
 protected:
  GameFolder folder_;
  std::string Path(const std::string& name) const { return folder_.Path(name); }
};

// This returns the 128 bytes 128 to 255 in ascending order, so one line exercises every high byte
// through the encoder and decoder.
std::string AllHighBytes() {
  std::string s;
  for (int b = 128; b <= 255; ++b) s += static_cast<char>(b);
  return s;
}

// encode reads the text from standard input and writes to -o. The file must match EncodeScript
// byte for byte, and decoding it to standard output must give back exactly the same text.
TEST_F(CodecCommands, EncodeWritesWhatTheEditorWritesAndDecodeGivesTheTextBack) {
  // Bytes 128..255 and control characters other than line ends are ordinary script text.
  const std::vector<std::string> lines = {"reg 5,10", AllHighBytes(), "str= tab\there \x01", ":fim"};
  const std::string plain = JoinLines(lines);

  const ToolResult enc = RunTool({"encode", "-o", Path("a.scpt")}, plain);
  ASSERT_EQ(enc.exitCode, 0) << enc.err;
  EXPECT_EQ(folder_.ReadRaw("a.scpt"), EncodeScript(lines));

  const ToolResult dec = RunTool({"decode", Path("a.scpt")});
  ASSERT_EQ(dec.exitCode, 0) << dec.err;
  EXPECT_EQ(dec.out, plain);
}

TEST_F(CodecCommands, Utf8SideIsConvertedBothWays) {
  // The UTF-8 input side. cp holds the same lines in the byte form the _w literal produces, which
  // is what the file must store.
  const std::string utf8 = "msg= Você está na praça — 5 €\nstr= ação\n";
  const std::vector<std::string> cp = {std::string("msg= Você está na praça — 5 €"_w),
                                       std::string("str= ação"_w)};

  const ToolResult enc = RunTool({"encode", "--utf8", "-", "-o", Path("u.scpt")}, utf8);
  ASSERT_EQ(enc.exitCode, 0) << enc.err;
  EXPECT_EQ(folder_.ReadRaw("u.scpt"), EncodeScript(cp));

  // Without --utf8, decode prints the stored bytes unchanged. With --utf8 it converts them back to
  // the original UTF-8 text, final newline included.
  EXPECT_EQ(RunTool({"decode", Path("u.scpt")}).out, JoinLines(cp));
  const ToolResult back = RunTool({"decode", "--utf8", Path("u.scpt")});
  ASSERT_EQ(back.exitCode, 0) << back.err;
  EXPECT_EQ(back.out, utf8);
}

TEST_F(CodecCommands, Utf8InputWithABomKeepsItOutOfTheFirstLine) {
  // The input starts with the UTF-8 byte order mark. With no -o the script goes to standard
  // output, where it must equal an encoding of "reg 1,2" alone.
  const ToolResult enc = RunTool({"encode", "--utf8"}, "\xEF\xBB\xBFreg 1,2\n");
  ASSERT_EQ(enc.exitCode, 0) << enc.err;
  EXPECT_EQ(enc.out, EncodeScript({"reg 1,2"}));
}

TEST_F(CodecCommands, TextWindows1252CannotHoldIsRefusedNamingItsLine) {
  for (const std::vector<std::string>& cmd :
       {std::vector<std::string>{"encode", "--utf8", "-o", Path("x.out")},
        std::vector<std::string>{"cp1252", "-o", Path("x.out")}}) {
    // Failures inside the loop are tagged with the command name, so it is clear which of the two
    // commands broke.
    SCOPED_TRACE(cmd[0]);
    const ToolResult r = RunTool(cmd, "ok\nseta \xE2\x86\x92 aqui\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("linha 2"), std::string::npos) << r.err;
    EXPECT_FALSE(folder_.Exists("x.out"));
  }
}

// Label lines are the ones starting with ':', and only they lose trailing blanks. The "msg=" line
// keeps its two spaces.
TEST_F(CodecCommands, EncodeDropsTrailingBlanksOfLabelLinesOnly) {
  const ToolResult enc = RunTool({"encode"}, ":volta  \nmsg= oi  \n");
  ASSERT_EQ(enc.exitCode, 0) << enc.err;
  EXPECT_EQ(enc.out, EncodeScript({":volta", "msg= oi  "}));
}

TEST_F(CodecCommands, DecodeOfADamagedFileFailsNamingTheFileLine) {
  // The damage is on file line 4; the empty file line before it still counts.
  std::string file = EncodeScript({"reg 1,1", "reg 2,2"});
  file += "\r\n";
  file += "4Z1F\r\n";
  folder_.WriteRaw("d.scpt", file);

  const ToolResult r = RunTool({"decode", Path("d.scpt"), "-o", Path("d.txt")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("linha 4"), std::string::npos) << r.err;
  // The message must also carry the script's path, and the -o file must not be created.
  EXPECT_NE(r.err.find(Path("d.scpt")), std::string::npos) << r.err;
  EXPECT_FALSE(folder_.Exists("d.txt"));
}

TEST_F(CodecCommands, LenientDecodeReadsDamagedPairsAsDotsAndKeepsTheKeyRunning) {
  // Damage the second pair of the second line: the pairs after it still decode, because the
  // key position advances over the damaged pair too.
  std::string file = EncodeScript({"abc", "defg"});
  const std::size_t second = file.find("\r\n") + 2;
  file.replace(second + 2, 2, "G0");
  folder_.WriteRaw("l.scpt", file);

  const ToolResult r = RunTool({"decode", "--lenient", Path("l.scpt")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, JoinLines({"abc", "d.fg"}));
  EXPECT_NE(r.err.find("linha 2"), std::string::npos) << r.err;
}

TEST_F(CodecCommands, InfoPrintsTheKeyThatScriptFilesAreWrittenWith) {
  const ToolResult r = RunTool({"info"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::smatch m;
  // ScriptKey must be 24 hex digits, which is 12 key bytes, and ImageKey must be two.
  ASSERT_TRUE(std::regex_match(r.out, m, std::regex("ScriptKey: ([0-9A-F]{24})\nImageKey: [0-9A-F]{2}\n")))
      << r.out;

  // Unscramble a file written by EncodeScript with nothing but the printed key.
  const std::string keyHex = m[1].str();
  const std::string line = "str= Olá \xFF fim";
  const std::string file = EncodeScript({line});
  std::string decoded;
  // Each character of the line is stored as two hex digits, XORed with key byte (i/2) % 12. The
  // loop stops at the first CR. For example, character 13 sits at i = 26 and uses key byte 13 % 12
  // = 1.
  for (std::size_t i = 0; i + 1 < file.size() && file[i] != '\r'; i += 2) {
    const std::size_t k = (i / 2) % 12;
    const int key = std::stoi(keyHex.substr(k * 2, 2), nullptr, 16);
    decoded += static_cast<char>(std::stoi(file.substr(i, 2), nullptr, 16) ^ key);
  }
  EXPECT_EQ(decoded, line);
}

TEST_F(CodecCommands, Cp1252ConvertsWordListsAndKeepsTheirLineEnds) {
  // The byte order mark is dropped, the CRLF and LF line ends come out exactly as given, and
  // accented letters and € are converted.
  const ToolResult r = RunTool({"cp1252"}, "\xEF\xBB\xBFRELÓGIO:TORRE\r\nAÇÃO\n€\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, std::string("RELÓGIO:TORRE\r\nAÇÃO\n€\n"_w));
}

TEST_F(CodecCommands, FilesThatCannotBeReadOrWrittenFailWithExitCode1) {
  // A missing input gives exit code 1, with a message naming the file.
  const ToolResult missing = RunTool({"decode", Path("nada.scpt")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("nada.scpt"), std::string::npos);

  // The output's parent directories do not exist, so the write fails.
  const ToolResult unwritable = RunTool({"encode", "-o", Path("no/such/dir/x.scpt")}, "reg 1,1\n");
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_FALSE(unwritable.err.empty());
}

// One command line that must be rejected, paired with a word its message must contain.
struct BadCall {
  std::vector<std::string> args;
  std::string mentions;  // a word the message must contain
};

class BadArguments : public ::testing::TestWithParam<BadCall> {};

// Every rejected call must exit with 2, print nothing on standard output, and put the usage text
// "uso:" and the offending word on standard error.
TEST_P(BadArguments, ExitWith2AndAMessageOnStderr) {
  const ToolResult r = RunTool(GetParam().args);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_NE(r.err.find("uso:"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(GetParam().mentions), std::string::npos) << r.err;
}

// The cases cover no arguments, an unknown command, an unknown option, -o without a value, an
// extra positional argument, an option given as --name=value, a repeated flag, run without a
// folder or with a missing one, and --ticks and --ticks2 values that are negative or not numeric.
INSTANTIATE_TEST_SUITE_P(
    Calls, BadArguments,
    ::testing::Values(BadCall{{}, "mvx"}, BadCall{{"zip"}, "zip"},
                      BadCall{{"encode", "--bogus"}, "--bogus"}, BadCall{{"encode", "-o"}, "-o"},
                      BadCall{{"decode", "a", "b"}, "b"}, BadCall{{"decode", "--utf8=1"}, "--utf8"},
                      BadCall{{"decode", "--lenient", "--lenient"}, "--lenient"},
                      BadCall{{"info", "x"}, "x"}, BadCall{{"run"}, "run"},
                      BadCall{{"run", "/no/such/folder"}, "/no/such/folder"},
                      BadCall{{"run", ".", "--ticks", "-1"}, "--ticks"},
                      BadCall{{"run", ".", "--ticks2", "3x"}, "--ticks2"},
                      BadCall{{"cp1252", "--utf8"}, "--utf8"}));

}  // namespace
}  // namespace mvx::test
