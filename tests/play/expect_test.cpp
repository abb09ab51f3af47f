// mvx play --expect: a transcript of the message area checked step by step.
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace mvx::test {
namespace {

// Each case writes its transcript to walk.txt, pipes its input to mvx play --expect, and looks for
// each fragment in the matching stream.
struct ExpectCase {
  const char* name;
  std::string transcript;  // UTF-8
  std::string input;       // standard input
  int exitCode;
  std::vector<std::string> inOut;  // fragments of standard output
  std::vector<std::string> inErr;  // fragments of standard error
};

// A transcript that matches the game: start, two phrases, a suggestion, with comments, blank
// lines at the ends of blocks and a CR LF line.
const std::string kGood =
    "# Passeio pela sala\n"
    "\n"
    "Você está na sala.\n"
    "\n"
    "> !sg1\n"
    "Uma sala de pedra.\r\n"
    "> pegue a espada\n"
    "# the sword goes into the hands\n"
    "Você pegou a espada.\n"
    "\n"
    "\n"
    "> dance\n"
    "Não entendi.\n";
// The input repeats the transcript's three "> " lines in order; the comment lines are skipped and
// are not steps, so the check counts three steps and the start.
const std::string kGoodInput = "# the same walk\n!sg1\npegue a espada\n# one more\ndance\n";

// Each ExpectCase becomes one test instance under its own name.
class PlayExpect : public PlayTest, public ::testing::WithParamInterface<ExpectCase> {};

TEST_P(PlayExpect, ChecksTheMessageAreaAfterEachStep) {
  const ExpectCase& c = GetParam();
  folder.WriteRaw("walk.txt", c.transcript);
  const ToolResult r = Play(c.input, {"--expect", folder.Path("walk.txt")});
  EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
  for (const std::string& f : c.inOut) EXPECT_NE(r.out.find(f), std::string::npos) << f << "\n" << r.out;
  for (const std::string& f : c.inErr) EXPECT_NE(r.err.find(f), std::string::npos) << f << "\n" << r.err;
  if (c.exitCode != 0) {
    // A failed check must not print the success summary, which contains the word conferida.
    EXPECT_EQ(r.out.find("conferida"), std::string::npos) << r.out;
  }
}

// The cases cover a matching walk, byte order marks, a missing start block, empty and differing
// blocks, inputs that differ from, run past or stop before the transcript, and a refused line.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayExpect,
    ::testing::Values(
        ExpectCase{"AMatchingWalkSucceeds", kGood, kGoodInput, 0,
                   {"transcrição conferida: 3 passos e o início"}, {}},
        ExpectCase{"ByteOrderMarksOpeningBothFilesAreNoText",
                   "\xEF\xBB\xBF> !sg1\nUma sala de pedra.\n", "\xEF\xBB\xBF!sg1\n", 0,
                   {"conferida: 1 passo,"}, {}},
        ExpectCase{"WithoutAStartBlockTheStartIsNotChecked",
                   "> !sg1\nUma sala de pedra.\n", "!sg1\n", 0, {"conferida: 1 passo,"}, {}},
        ExpectCase{"AnEmptyBlockExpectsAnEmptyMessageArea", "> !tick\n", "!tick\n", 1, {},
                   {"passo 1", "(nenhuma linha)", "| Você está na sala."}},
        ExpectCase{"ADifferentMessageNamesTheStep",
                   "> !sg1\nUma sala de pedra.\n> pegue a espada\nVocê pegou a lança.\n> dance\n",
                   "!sg1\npegue a espada\ndance\n", 1, {},
                   {"passo 2", "linha 3 da transcrição", "> pegue a espada", "esperado:",
                    "| Você pegou a lança.", "obtido:", "| Você pegou a espada."}},
        ExpectCase{"AnExtraExpectedLineIsADifference",
                   "> !sg1\nUma sala de pedra.\nE uma porta.\n", "!sg1\n", 1, {},
                   {"passo 1", "| E uma porta."}},
        ExpectCase{"ADifferentStartIsStep0", "Você está no jardim.\n> !sg1\n", "!sg1\n", 1, {},
                   {"passo 0", "| Você está no jardim.", "| Você está na sala."}},
        ExpectCase{"AnInputOtherThanTheBlockIsADifference",
                   "> !sg1\nUma sala de pedra.\n> pegue a espada\n", "!sg1\npegue o escudo\n", 1,
                   {}, {"passo 2", "pegue o escudo", "pegue a espada"}},
        ExpectCase{"InputBeyondTheTranscriptIsADifference", "> !sg1\nUma sala de pedra.\n",
                   "!sg1\ndance\n", 1, {}, {"passo 2", "dance"}},
        ExpectCase{"InputEndingEarlyIsADifference", kGood, "!sg1\n", 1, {},
                   {"espera mais 2", "pegue a espada"}},
        ExpectCase{"ARefusedLineFailsTheCheck", "> !bogus\n", "!bogus\n", 1, {}, {"!bogus"}}),
    [](const ::testing::TestParamInfo<ExpectCase>& p) { return std::string(p.param.name); });

// The sg2 suggestion makes a script fail, and the failure is reported on standard error under its
// step, yet the check passes because the message area still matches.
TEST_F(PlayTest, ExpectShowsScriptFailuresItMeets) {
  folder.WriteRaw("walk.txt", "> !sg2\nVocê está na sala.\n");
  const ToolResult r = Play("!sg2\n", {"--expect", folder.Path("walk.txt")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("passo 1: Erro:"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("conferida"), std::string::npos) << r.out;
}

// With --json, the success summary goes to standard error so that standard output holds only the
// JSON lines of the start and the one step.
TEST_F(PlayTest, ExpectWithJsonKeepsStandardOutputJson) {
  folder.WriteRaw("walk.txt", "> !sg2\nVocê está na sala.\n");
  const ToolResult r = Play("!sg2\n", {"--expect", folder.Path("walk.txt"), "--json"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const std::vector<Json> steps = Steps(r);
  ASSERT_EQ(steps.size(), 2u) << r.out;
  EXPECT_EQ(steps[1]["errors"].size(), 1u);
  EXPECT_NE(r.err.find("conferida"), std::string::npos) << r.err;
}

TEST_F(PlayTest, AnUnreadableTranscriptFails) {
  // A transcript file that cannot be read gives exit code 1 and names the file.
  const ToolResult r = Play("", {"--expect", folder.Path("nenhum.txt")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("nenhum.txt"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace mvx::test
