// "efeito": how the command splits its word and value, its colours, and the transitions seen
// through the screen's step hooks (repaints, pending events, waits of register 39).
#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace mvx::test {
namespace {

// Tests the "efeito" command. The word before the first comma picks the effect, and the rest is
// its value: a number, a $-hexadecimal colour, or a register name. The transitions are tracked
// through the host's event hooks, counting repaints recorded by the screen, event pumps and the
// fake clock. Each step is checked to be shown before events are pumped, and to wait the time held
// in register 39. EffectTest starts every test with a grey 100 screen picture in the back buffer
// and a blue 470 x 220 picture loaded into BufferX. Transitions move the back buffer toward that
// blue picture.
class EffectTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Picture("sala.bmp", Solid(470, 220, Rgb{100, 100, 100}));
    Picture("dest.bmp", Solid(470, 220, kBlue));
    Run("tela sala.bmp");
    Run("bufx load,dest.bmp");
  }
  // Counts the frames the screen has shown so far.
  int Repaints() const { return static_cast<int>(recorder.shown.size()); }
};

struct StepCase {
  const char* line;
  int repaints;
  // How many event pumps, and so how many waits, the line should cause.
  int pumps;
};

class TransitionStepsTest : public EffectTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TransitionStepsTest, EachStepIsShownThenEventsRunThenTheGameWaits) {
  const StepCase& c = GetParam();
  const int repaintsBefore = Repaints();
  const int pumpsBefore = host.events.pumps;
  const std::int64_t clockBefore = host.events.now;
  int repaintsAtPump = repaintsBefore;
  bool shownBeforeEveryPump = true;
  // Checks that at least one new frame was shown since the previous pump, each time events are
  // pumped.
  host.events.onPump = [&] {
    shownBeforeEveryPump = shownBeforeEveryPump && Repaints() > repaintsAtPump;
    repaintsAtPump = Repaints();
  };
  ASSERT_TRUE(Run(c.line));
  EXPECT_EQ(Repaints() - repaintsBefore, c.repaints);
  EXPECT_EQ(host.events.pumps - pumpsBefore, c.pumps);
  // With register 39 at 0 each pump advances the fake clock 20 ms, e.g. 32 pumps for fadeoff give
  // 640 ms.
  EXPECT_EQ(host.events.now - clockBefore, 20 * c.pumps) << "register 39 holds 0: 20 ms a step";
  // The order check only holds when repaints and pumps match. fadeon pumps 33 times for 32 frames,
  // so it is skipped there.
  if (c.repaints == c.pumps) {
    EXPECT_TRUE(shownBeforeEveryPump);
  }
}

INSTANTIATE_TEST_SUITE_P(Transitions, TransitionStepsTest,
                         ::testing::Values(StepCase{"efeito fadeoff,0", 32, 32},
                                           StepCase{"efeito fadeon,0", 32, 33},
                                           StepCase{"efeito persiana,5", 5, 5},
                                           StepCase{"efeito scrollup", 27, 27},
                                           StepCase{"efeito scrolldown", 27, 27},
                                           StepCase{"efeito scrolldir", 58, 58},
                                           StepCase{"efeito scrollesq", 58, 58},
                                           StepCase{"efeito persiana,2", 0, 0},
                                           StepCase{"efeito blur", 0, 0},
                                           StepCase{"efeito alfa,128", 0, 0}));

TEST_F(EffectTest, Register39SetsTheWait) {
  Run("reg 39,7");
  const std::int64_t clockBefore = host.events.now;
  Run("efeito persiana,4");
  // 4 passes at 7 ms each make 28 ms.
  EXPECT_EQ(host.events.now - clockBefore, 4 * 7);
}

TEST_F(EffectTest, FadeoffDrawsTheBackBufferWhateverTheMode) {
  Picture("pano.bmp", Solid(1000, 220, Rgb{100, 100, 100}));
  Run("tela pano.bmp");
  Run("telmod 2");
  S().Screen.ViewX = 900;
  const int before = Repaints();
  // $0000FF ends as red, the same colour "clear 0000FF" gives.
  Run("efeito fadeoff,$0000FF");
  ASSERT_EQ(Repaints() - before, 32);
  // Screen column 0 shows back buffer column 0, not ViewX: the fade ignores the mode.
  EXPECT_TRUE(AllOf(Tela(), 0, 0, 470, 220, kRed));
  EXPECT_TRUE(AllOf(Back(), 0, 0, 1000, 220, kRed));
  // The first of the 32 frames is already one step away from grey 100 toward red.
  EXPECT_EQ(recorder.shown[static_cast<std::size_t>(before)].Pixel(0, 0), (Rgb{108, 92, 92}));
}

TEST_F(EffectTest, TransitionsRefreshByTheMode) {
  Run("telmod 1");
  S().Screen.ViewX = 400;
  Run("efeito persiana,3");
  // The screen window starts at column 400 of a 470-wide picture: 70 columns, then black.
  EXPECT_TRUE(AllOf(Tela(), 0, 0, 70, 219, kBlue));
  EXPECT_TRUE(AllOf(Tela(), 70, 0, 400, 220, kBlack));
}

TEST_F(EffectTest, EventsDuringAStepRunScriptLines) {
  // A timer tick or click handled between two steps may draw too.
  int pump = 0;
  host.events.onPump = [&] {
    // Clears the back buffer at the second pump, as a handler run between steps might.
    if (++pump == 2) ExecuteLine(*game, "clear 00FF00");
  };
  Run("efeito persiana,4");
  // The rows of passes 0 and 1 were cleared after they were copied; passes 2 and 3 came later.
  EXPECT_EQ(Back().Pixel(0, 0), kGreen);
  EXPECT_EQ(Back().Pixel(0, 2), kBlue);
  EXPECT_EQ(Back().Pixel(0, 3), kBlue);
}

struct SplitCase {
  const char* line;
  Rgb want;  // pixel (0, 0) of the back buffer afterwards, from grey 100
};

class EffectSplitTest : public EffectTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(EffectSplitTest, WordBeforeTheFirstCommaValueAfterIt) {
  // Registers 10 and 11 are named brilho and cor and both hold 255. This lets a value that is a
  // word be resolved through the register names.
  Run("def 10,brilho");
  Run("reg 10,255");
  Run("def 11,cor");
  Run("reg 11,255");
  ASSERT_TRUE(Run(GetParam().line));
  EXPECT_EQ(Back().Pixel(0, 0), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EffectSplitTest,
    ::testing::Values(
        SplitCase{"efeito brilho,0", Rgb{100, 100, 100}},
        SplitCase{"efeito brilho,255", Rgb{200, 200, 200}},
        SplitCase{"efeito brilho,511", Rgb{200, 200, 200}},  // the low byte
        SplitCase{"efeito brilho", Rgb{200, 200, 200}},      // the value is "brilho": register 10
        SplitCase{"efeito filtro,$0000FF", Rgb{200, 100, 100}},
        SplitCase{"efeito filtro,cor", Rgb{200, 100, 100}},
        SplitCase{"efeito filtro,FF", Rgb{100, 100, 100}},   // a name no register has: 0
        SplitCase{"efeito filtro,255", Rgb{200, 100, 100}},
        SplitCase{"efeito scanline,$FF0000", Rgb{0, 0, 255}},
        SplitCase{"efeito alfa,255", Rgb{0, 0, 254}},
        SplitCase{"efeito cinza", Rgb{100, 100, 100}},
        SplitCase{"efeito espelho,vertical", Rgb{100, 100, 100}},
        SplitCase{"efeito Blur", Rgb{100, 100, 100}},
        SplitCase{"efeito brilho ,255", Rgb{100, 100, 100}}));

TEST_F(EffectTest, MirrorNeedsExactlyVertOrHorz) {
  Run("clear 000000");
  Back().SetPixel(0, 0, kRed);
  // A trailing space makes the value neither horz nor vert, so nothing changes. horz then moves
  // (0, 0) to (469, 0), and vert moves it to (469, 219).
  Run("efeito espelho,horz ");
  EXPECT_EQ(Back().Pixel(0, 0), kRed);
  Run("efeito espelho,horz");
  EXPECT_EQ(Back().Pixel(469, 0), kRed);
  Run("efeito espelho,vert");
  EXPECT_EQ(Back().Pixel(469, 219), kRed);
}

TEST_F(EffectTest, ABadHexadecimalColourFailsTheRunAndAppliesNothing) {
  folder.Script("fx", {"reg 5,1", "efeito fadeoff,$GG", "reg 6,1"});
  const int before = Repaints();
  // A bad $ colour records one error naming the text and abandons the script: register 5 was set
  // before it, register 6 never is. No frame is shown and no pixel changes.
  game->HandleEvent([&] { game->RunScript("fx"); });
  ASSERT_EQ(recorder.errors.size(), 1u);
  EXPECT_NE(recorder.errors[0].find("$GG"), std::string::npos) << recorder.errors[0];
  EXPECT_EQ(State().Registers[5], 1);
  EXPECT_EQ(State().Registers[6], 0) << "the run was abandoned";
  EXPECT_EQ(Repaints(), before);
  EXPECT_EQ(Back().Pixel(0, 0), (Rgb{100, 100, 100}));

  // An empty $, nine hex digits, or a trailing space after the digits each fail the line as well.
  for (const char* line : {"efeito filtro,$", "efeito scanline,$123456789", "efeito fadeon,$1 "}) {
    EXPECT_FALSE(Run(line)) << line;
  }
  EXPECT_EQ(Back().Pixel(0, 0), (Rgb{100, 100, 100}));
}

}  // namespace
}  // namespace mvx::test
