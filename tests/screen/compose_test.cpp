// Screen composition: DrawTransparent, the three refresh modes and the hud, shapes and frames
// drawn by their commands, with exact expected pixels.
#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace mvx::test {
namespace {

// Exercises the picture drawing used by the screen commands. A parameterised table checks
// DrawTransparent's scaling, clipping and fuchsia transparency on tiny pictures given as rows of
// palette letters. The ScreenTest fixture runs script lines such as tela, telmod, refresh, hud=,
// shape and frame, then checks exact pixels of the shown screen (Tela) and the back buffer (Back).
// Most pictures come from Columns, whose pixels are checked against ColumnColour(x), so a pixel
// tells which source column reached the screen. The palette maps each letter of a row picture to a
// colour: '.' is the grey every target starts with, 'F' is the transparent fuchsia.
const std::vector<std::pair<char, Rgb>> kPalette = {
    {'.', Rgb{100, 100, 100}}, {'F', kFuchsia}, {'a', kRed}, {'b', kGreen}, {'c', kBlue},
    {'d', kWhite}};

struct DrawCase {
  const char* name;
  std::vector<std::string> source;
  // Source rectangle (srcX, srcY, srcW, srcH) is scaled into (destX, destY, destW, destH) of the
  // target.
  int destX, destY, srcX, srcY, srcW, srcH, destW, destH;
  std::vector<std::string> want;  // the 4 x 4 target, all '.' before
};

class DrawTransparentTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawTransparentTest, DrawsTheGoldenPicture) {
  const DrawCase& c = GetParam();
  Bitmap target = FromRows({"....", "....", "....", "...."}, kPalette);
  const Bitmap source = FromRows(c.source, kPalette);
  DrawTransparent(target, source, c.destX, c.destY, c.srcX, c.srcY, c.srcW, c.srcH, c.destW,
                  c.destH);
  EXPECT_EQ(FirstDifference(target, FromRows(c.want, kPalette)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawTransparentTest,
    ::testing::Values(
        DrawCase{"OwnSizeKeepsFuchsiaOut", {"aF", "Fb"}, 1, 1, 0, 0, 2, 2, 2, 2,
                 {"....", ".a..", "..b.", "...."}},
        DrawCase{"DoubledRepeatsPixels", {"ab", "cF"}, 0, 0, 0, 0, 2, 2, 4, 4,
                 {"aabb", "aabb", "cc..", "cc.."}},
        DrawCase{"HalvedDropsPixels", {"abcd", "bcda", "cdab", "dabc"}, 0, 0, 0, 0, 4, 4, 2, 2,
                 {"ac..", "ca..", "....", "...."}},
        DrawCase{"ThreeToFourPicksNearestBelow", {"abc", "abc", "abc"}, 0, 0, 0, 0, 3, 3, 4, 1,
                 {"aabc", "....", "....", "...."}},
        DrawCase{"PartOfTheSourceScaled", {"abcd", "dcba"}, 0, 2, 1, 1, 2, 1, 4, 2,
                 {"....", "....", "ccbb", "ccbb"}},
        DrawCase{"ClippedAtTheTargetsEdges", {"ab", "cd"}, -1, 3, 0, 0, 2, 2, 2, 2,
                 {"....", "....", "....", "b..."}},
        DrawCase{"SourceBeyondItsPictureLeavesTheTarget", {"ab", "cd"}, 0, 0, 1, 0, 3, 2, 3, 2,
                 {"b...", "d...", "....", "...."}},
        DrawCase{"EmptySizesDrawNothing", {"ab", "cd"}, 0, 0, 0, 0, 2, 2, 0, 2,
                 {"....", "....", "....", "...."}}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- refresh ---------------------------------------------------------------------------------

TEST_F(ScreenTest, ModeZeroShowsTheTopLeftAndBlackWhereThePictureEnds) {
  Picture("big.bmp", Columns(600, 300));
  ASSERT_TRUE(Run("tela big.bmp"));
  Run("refresh");
  // One refresh records exactly one shown frame.
  ASSERT_EQ(recorder.shown.size(), 1u);
  // Row 219 is the screen's last row. Columns 0 to 469 of the 600 x 300 picture are shown
  // unshifted, so mode 0 shows the top-left 470 x 220.
  for (int x : {0, 255, 469}) EXPECT_EQ(Tela().Pixel(x, 219), ColumnColour(x));

  Picture("small.bmp", Solid(100, 50, kBlue));
  Run("tela small.bmp");
  Run("refresh");
  EXPECT_TRUE(AllOf(Tela(), 0, 0, 100, 50, kBlue));
  // The part right of the 100 x 50 picture and the part below it are black; the two rectangles
  // overlap harmlessly.
  EXPECT_TRUE(AllOf(Tela(), 100, 0, 370, 220, kBlack));
  EXPECT_TRUE(AllOf(Tela(), 0, 50, 470, 170, kBlack));
}

struct WrapCase {
  const char* name;
  int bufferWidth, viewX;
  // Screen column x shows back buffer column (firstColumn + x) % bufferWidth.
  int firstColumn;  // the back buffer column shown at screen column 0
};

class WrapTest : public ScreenTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, ModeTwoContinuesAtColumnZero) {
  const WrapCase& c = GetParam();
  Picture("pano.bmp", Columns(c.bufferWidth, 220));
  Run("tela pano.bmp");
  Run("telmod 2");
  S().Screen.ViewX = c.viewX;
  Run("refresh");
  for (int x = 0; x < 470; ++x)
    ASSERT_EQ(Tela().Pixel(x, 110), ColumnColour((c.firstColumn + x) % c.bufferWidth))
        << "screen column " << x;
}

// 800 of 1000 wraps after 200 columns. 530 + 469 = 999 ends exactly at the last column without
// wrapping. A 300-wide buffer viewed from 100 shows 100 to 299, then 0 to 269.
INSTANTIATE_TEST_SUITE_P(Cases, WrapTest,
                         ::testing::Values(WrapCase{"WrapsAt800Of1000", 1000, 800, 800},
                                           WrapCase{"TailExactly470", 1000, 530, 530},
                                           WrapCase{"NarrowerThanTheScreen", 300, 100, 100},
                                           WrapCase{"NoWrapNeeded", 1000, 10, 10}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ScreenTest, ModeTwoAt800Of1000SplitsWhereTheSpecimenSays) {
  Picture("pano.bmp", Columns(1000, 220));
  Run("tela pano.bmp");
  Run("telmod 2");
  S().Screen.ViewX = 800;
  Run("refresh");
  EXPECT_EQ(Tela().Pixel(0, 0), ColumnColour(800));
  EXPECT_EQ(Tela().Pixel(199, 0), ColumnColour(999));
  EXPECT_EQ(Tela().Pixel(200, 0), ColumnColour(0));
  EXPECT_EQ(Tela().Pixel(469, 0), ColumnColour(269));
}

TEST_F(ScreenTest, ModeOneShowsTheWindowAndBlackBeyondTheEdges) {
  Picture("pano.bmp", Columns(800, 300));
  Run("tela pano.bmp");
  Run("telmod 1");
  // Screen columns 0 to 299 show picture columns 500 to 799; columns 300 to 469 are black.
  S().Screen.ViewX = 500;  // 300 columns left, 170 beyond the right edge
  S().Screen.ViewY = 100;  // 200 rows left, 20 beyond the bottom
  Run("refresh");
  for (int x : {0, 150, 299}) EXPECT_EQ(Tela().Pixel(x, 0), ColumnColour(500 + x));
  EXPECT_TRUE(AllOf(Tela(), 300, 0, 170, 220, kBlack));
  EXPECT_TRUE(AllOf(Tela(), 0, 200, 470, 20, kBlack));

  // A negative offset (a picture smaller than the screen, dragged) leaves black on the left.
  S().Screen.ViewX = -10;
  S().Screen.ViewY = 0;
  Run("refresh");
  // With ViewX = -10, screen columns 0 to 9 are black and column 10 shows picture column 0.
  EXPECT_TRUE(AllOf(Tela(), 0, 0, 10, 220, kBlack));
  EXPECT_EQ(Tela().Pixel(10, 0), ColumnColour(0));
}

TEST_F(ScreenTest, PanoramaModesDrawNoHud) {
  Picture("pano.bmp", Solid(1000, 220, kBlue));
  Picture("hud.bmp", Solid(20, 20, kRed));
  Run("tela pano.bmp");
  Run("hud= 0,0,hud.bmp");
  for (const char* mode : {"telmod 1", "telmod 2"}) {
    Run(mode);
    Run("refresh");
    // In modes 1 and 2 the red hud at (0, 0) is not drawn over the blue picture; only mode 0 draws
    // it.
    EXPECT_EQ(Tela().Pixel(5, 5), kBlue) << mode;
  }
  Run("telmod 0");
  Run("refresh");
  EXPECT_EQ(Tela().Pixel(5, 5), kRed);
}

TEST_F(ScreenTest, HudShowsThePictureThroughItsFuchsiaCorners) {
  Picture("sala.bmp", Solid(470, 220, kBlue));
  QImage hud = Solid(10, 10, kWhite);
  for (auto [x, y] : {std::pair{0, 0}, {9, 0}, {0, 9}, {9, 9}}) hud.setPixel(x, y, ToQt(kFuchsia));
  Picture("hud.bmp", hud);
  Run("tela sala.bmp");
  Run("hud= 100,50,hud.bmp");
  Run("refresh");
  // The four fuchsia corners of the 10 x 10 hud at (100, 50) show the blue picture beneath. (110,
  // 55) lies just past the hud's right edge, 100 + 10.
  for (auto [x, y] : {std::pair{100, 50}, {109, 50}, {100, 59}, {109, 59}})
    EXPECT_EQ(Tela().Pixel(x, y), kBlue) << x << "," << y;
  EXPECT_EQ(Tela().Pixel(101, 50), kWhite);
  EXPECT_EQ(Tela().Pixel(105, 55), kWhite);
  EXPECT_EQ(Tela().Pixel(110, 55), kBlue);
}

TEST_F(ScreenTest, HudRestoreShowsADrawingOnceThenReloadsThePicture) {
  Picture("sala.bmp", Solid(470, 220, kBlue));
  Picture("hud.bmp", Solid(10, 10, kWhite));
  Picture("dot.bmp", Solid(4, 4, kRed));
  Run("tela sala.bmp");
  Run("hud= 0,0,hud.bmp");
  // Turns on the restore flag. The refresh then shows the back buffer with its drawings once and
  // reloads the screen picture into the back buffer.
  Run("hud= #+");
  Run("shape 200,100,dot.bmp");
  Run("refresh");
  EXPECT_EQ(Tela().Pixel(201, 101), kRed);
  EXPECT_EQ(Tela().Pixel(5, 5), kWhite);
  EXPECT_EQ(Back().Pixel(201, 101), kBlue) << "the back buffer is the plain picture again";
  EXPECT_EQ(Back().Pixel(5, 5), kBlue);
  Run("refresh");
  // The second refresh shows the reloaded picture, so the red shape is gone while the hud is drawn
  // on top again.
  EXPECT_EQ(Tela().Pixel(201, 101), kBlue);
  EXPECT_EQ(Tela().Pixel(5, 5), kWhite) << "the hud is drawn again";

  // Without the hud, the restore flag does nothing.
  Run("hud= off");
  Run("shape 200,100,dot.bmp");
  Run("refresh");
  Run("refresh");
  // With the hud off the back buffer is not reloaded, so the shape survives two refreshes.
  EXPECT_EQ(Tela().Pixel(201, 101), kRed);
}

// ---- shapes and frames -----------------------------------------------------------------------

TEST_F(ScreenTest, FrameDrawsItsColumnsOfTheStripAtItsOwnSize) {
  Run("clear 000000");
  Picture("strip.bmp", Columns(160, 30));
  // Fields are frame index, x, y, frame count and picture. 160 columns / 4 frames gives a width of
  // 40, and frame 2 starts at column 80, drawn at (10, 10) in its own 40 x 30 size.
  ASSERT_TRUE(Run("frame 2,10,10,4,strip.bmp"));
  for (int i = 0; i < 40; ++i) ASSERT_EQ(Back().Pixel(10 + i, 25), ColumnColour(80 + i)) << i;
  EXPECT_EQ(Back().Pixel(9, 25), kBlack);
  EXPECT_EQ(Back().Pixel(50, 25), kBlack);
  // The strip is 30 rows high, so rows 10 to 39 are drawn and row 40 stays black.
  EXPECT_EQ(Back().Pixel(30, 40), kBlack);
  EXPECT_EQ(State().FrameWidth, 40);
  EXPECT_EQ(State().FramePicture, "strip.bmp");
}

TEST_F(ScreenTest, FrameWithACountBelowOneDrawsNothing) {
  Run("clear 000000");
  Picture("strip.bmp", Columns(160, 30));
  // A count of 0 draws nothing at all, not even frame 0.
  Run("frame 0,10,10,0,strip.bmp");
  EXPECT_TRUE(AllOf(Back(), 0, 0, 470, 220, kBlack));
}

TEST_F(ScreenTest, AShapeDrawnTwiceWithTheSameNameIsReadOnce) {
  Run("clear 000000");
  Picture("shape.bmp", Solid(5, 5, kRed));
  Run("shape 0,0,shape.bmp");
  // Rewrites the file under the same name. The next shape still draws the red picture, because the
  // picture last loaded under that name is reused.
  Picture("shape.bmp", Solid(5, 5, kGreen));
  Run("shape 20,0,shape.bmp");
  EXPECT_EQ(Back().Pixel(22, 2), kRed) << "the file was read again";
  EXPECT_EQ(State().ShapeX, 20);

  Picture("other.bmp", Solid(5, 5, kBlue));
  Run("shape 40,0,other.bmp");
  // After other.bmp was loaded, shape.bmp is read from the file again and now shows green.
  Run("shape 60,0,shape.bmp");
  EXPECT_EQ(Back().Pixel(62, 2), kGreen) << "another name in between loads it afresh";
}

}  // namespace
}  // namespace mvx::test
