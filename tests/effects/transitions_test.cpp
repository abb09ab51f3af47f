// The transitions: their steps as the screen sees them, and the pictures they leave, including
// what the step counts taken from the screen size leave over.
#include <gtest/gtest.h>

#include <cstdint>

#include "pictures.h"
#include "screen/quepefeitos.h"

namespace mvx {
namespace {

using test::Label;
using test::Labelled;
using test::Plain;
using test::Repeat;

constexpr int W = kEffectScreenWidth, H = kEffectScreenHeight;
constexpr std::uint8_t kBack = 0, kBufX = 100;  // tags of the two labelled pictures

class Transitions : public ::testing::Test {
 protected:
  Bitmap back = Labelled(W, H, kBack);
  Bitmap bufX = Labelled(W, H, kBufX);
  test::RecordingSteps steps;

  // Checks each pixel of a whole picture against the label the expectation gives for it.
  template <typename Want>
  void ExpectPicture(const Bitmap& picture, Want want) {
    int bad = 0;
    for (int y = 0; y < picture.Height() && bad < 5; ++y)
      for (int x = 0; x < picture.Width() && bad < 5; ++x)
        if (!(picture.Pixel(x, y) == want(x, y))) {
          ADD_FAILURE() << "pixel " << x << "," << y;
          ++bad;
        }
  }
};

TEST(StepDelay, IsRegister39OrTwentyWhenZero) {
  const std::pair<std::int32_t, int> cases[] = {{0, 20}, {39, 39}, {1, 1}, {1000, 1000}, {-5, 0}};
  for (const auto& [reg, ms] : cases) EXPECT_EQ(StepDelayMs(reg), ms) << reg;
}

TEST_F(Transitions, FadeOffShowsEachStepAndEndsExactlyOnTheColour) {
  const Rgb colour{3, 250, 128};
  back = test::RandomPicture(W, H, 11);
  back.SetPixel(0, 0, Rgb{100, 250, 0});
  int step = 0;
  steps.onDelay = [&] {
    if (++step == 1) {
      EXPECT_EQ(back.Pixel(0, 0), (Rgb{92, 250, 8}));
    }
  };
  FadeOff(back, colour, steps);
  EXPECT_EQ(steps.log, Repeat("SD", kFadeSteps));
  ExpectPicture(back, [&](int, int) { return colour; });
}

TEST_F(Transitions, FadeOnStartsFromTheColourAndEndsOnBufferX) {
  const Rgb colour{255, 0, 77};
  int step = 0;
  steps.onDelay = [&] {
    if (step++ == 0) ExpectPicture(back, [&](int, int) { return colour; });
  };
  FadeOn(back, bufX, colour, steps);
  // The fill is not shown: the first delay comes before the first refresh.
  EXPECT_EQ(steps.log, Repeat("D", 1).append(Repeat("RD", kFadeSteps)));
  ExpectPicture(back, [](int x, int y) { return Label(x, y, kBufX); });
}

TEST_F(Transitions, FadeOnLeavesWhatASmallerBufferXLacksOnTheColour) {
  const Rgb colour{9, 9, 9};
  bufX = Labelled(100, 50, kBufX);
  FadeOn(back, bufX, colour, steps);
  ExpectPicture(back, [&](int x, int y) {
    return x < 100 && y < 50 ? Label(x, y, kBufX) : colour;
  });
}

TEST_F(Transitions, PersianaRevealsOnePassOfRowsPerStep) {
  int pass = 0;
  steps.onDelay = [&] {
    if (pass++ == 0)
      ExpectPicture(back, [](int x, int y) {
        return y % 3 == 0 && y < 219 ? Label(x, y, kBufX) : Label(x, y, kBack);
      });
  };
  Persiana(back, bufX, 3, steps);
  EXPECT_EQ(steps.log, Repeat("RD", 3));
  // 220 = 3 x 73 + 1: row 219 is never copied.
  ExpectPicture(back, [](int x, int y) { return Label(x, y, y < 219 ? kBufX : kBack); });
}

TEST_F(Transitions, PersianaOutsideThreeToTwentyDoesNothing) {
  for (int n : {-1, 0, 2, 21, 1000}) {
    Persiana(back, bufX, n, steps);
    EXPECT_EQ(steps.log, "") << n;
  }
  ExpectPicture(back, [](int x, int y) { return Label(x, y, kBack); });

  Persiana(back, bufX, 20, steps);  // 220 = 20 x 11: every row
  EXPECT_EQ(steps.log, Repeat("RD", 20));
  ExpectPicture(back, [](int x, int y) { return Label(x, y, kBufX); });
}

TEST_F(Transitions, PersianaCopiesOnlyWhatASmallerBufferXHas) {
  bufX = Labelled(100, 50, kBufX);
  Persiana(back, bufX, 5, steps);
  ExpectPicture(back, [](int x, int y) { return Label(x, y, x < 100 && y < 50 ? kBufX : kBack); });
}

// After a scroll the screen shows 8 x (screen size div 8) pixels of BufferX and the rest of the
// old picture; BufferX itself has moved by the same amount.
TEST_F(Transitions, ScrollUpLeavesTheOldBottomRowsOnTop) {
  ScrollUp(back, bufX, steps);
  EXPECT_EQ(steps.log, Repeat("RD", 27));
  ExpectPicture(back, [](int x, int y) { return y < 4 ? Label(x, y + 216, kBack) : Label(x, y - 4, kBufX); });
  // BufferX's last 8 rows are never written; every other row has moved up by 8 per step.
  for (int y : {0, 3, 211})
    EXPECT_EQ(bufX.Pixel(7, y), Label(7, 212 + (y + 216 - 212) % 8, kBufX)) << y;
  EXPECT_EQ(bufX.Pixel(7, 219), Label(7, 219, kBufX));
}

TEST_F(Transitions, ScrollDownLeavesTheOldTopRowsAtTheBottom) {
  ScrollDown(back, bufX, steps);
  EXPECT_EQ(steps.log, Repeat("RD", 27));
  ExpectPicture(back, [](int x, int y) { return y >= 216 ? Label(x, y - 216, kBack) : Label(x, y + 4, kBufX); });
  EXPECT_EQ(bufX.Pixel(7, 0), Label(7, 0, kBufX));
  EXPECT_EQ(bufX.Pixel(7, 219), Label(7, 3, kBufX));
}

TEST_F(Transitions, ScrollDirLeavesTheOldRightColumnsOnTheLeft) {
  ScrollDir(back, bufX, steps);
  EXPECT_EQ(steps.log, Repeat("RD", 58));
  ExpectPicture(back, [](int x, int y) { return x < 6 ? Label(x + 464, y, kBack) : Label(x - 6, y, kBufX); });
  EXPECT_EQ(bufX.Pixel(0, 9), Label(464, 9, kBufX));
  EXPECT_EQ(bufX.Pixel(469, 9), Label(469, 9, kBufX));
}

TEST_F(Transitions, ScrollEsqLeavesTheOldLeftColumnsOnTheRight) {
  ScrollEsq(back, bufX, steps);
  EXPECT_EQ(steps.log, Repeat("RD", 58));
  ExpectPicture(back, [](int x, int y) { return x >= 464 ? Label(x - 464, y, kBack) : Label(x + 6, y, kBufX); });
  EXPECT_EQ(bufX.Pixel(469, 9), Label(5, 9, kBufX));
  EXPECT_EQ(bufX.Pixel(0, 9), Label(0, 9, kBufX));
}

TEST_F(Transitions, ScrollOfOneStepMovesBothPicturesByEight) {
  // A screen 8 pixels high makes one step: every row of both pictures is checked.
  ScrollUp(back, bufX, steps, 8);
  EXPECT_EQ(steps.log, "RD");
  ExpectPicture(back, [](int x, int y) { return y < H - 8 ? Label(x, y + 8, kBack) : Label(x, y - (H - 8), kBufX); });
  ExpectPicture(bufX, [](int x, int y) { return Label(x, y < H - 8 ? y + 8 : y, kBufX); });

  ScrollUp(back, bufX, steps, 7);  // under 8 pixels high: no step
  EXPECT_EQ(steps.log, "RD");
}

TEST_F(Transitions, ScrollsCopyOnlyWhatASmallerBufferXHas) {
  bufX = Labelled(100, 60, kBufX);
  ScrollDir(back, bufX, steps, 8);
  ExpectPicture(back, [](int x, int y) {
    if (x < W - 8) return Label(x + 8, y, kBack);
    return y < 60 && x - (W - 8) < 100 ? Label(x - (W - 8), y, kBufX) : Label(x, y, kBack);
  });
  ExpectPicture(bufX, [](int x, int y) { return Label(x < 92 ? x + 8 : x, y, kBufX); });
}

TEST_F(Transitions, SurvivePicturesResizedByEventsDuringTheSteps) {
  // An event run during a step delay may load other pictures of any size, even empty ones.
  const std::pair<int, int> sizes[] = {{10, 5}, {0, 0}, {3, 300}, {470, 220}, {1, 1}};
  int n = 0;
  steps.onDelay = [&] {
    const auto [w, h] = sizes[n++ % 5];
    back.Resize(w, h);
    bufX.Resize(h, w);
  };
  FadeOff(back, Rgb{}, steps);
  FadeOn(back, bufX, Rgb{}, steps);
  Persiana(back, bufX, 4, steps);
  ScrollUp(back, bufX, steps);
  ScrollDown(back, bufX, steps);
  ScrollDir(back, bufX, steps);
  ScrollEsq(back, bufX, steps);
  EXPECT_EQ(steps.log.size(), 2u * (32 + 32 + 4 + 27 + 27 + 58 + 58) + 1);
}

}  // namespace
}  // namespace mvx
