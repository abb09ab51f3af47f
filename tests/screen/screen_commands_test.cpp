// The field rules of the picture commands: colours of "clear", the spare buffers, the screen
// mode, the hud's words and the pictures that cannot be loaded.
#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace mvx::test {
namespace {

// Tests how the picture commands read their comma-separated fields, and what happens when a field
// is missing or malformed. clear takes a colour and fills only the 470 x 220 screen rectangle of
// the back buffer. bufx and bufy load, copy and draw their spare buffers; telmod changes the mode
// and resets the view. hud= takes words, flags or x, y and picture. Pictures that cannot be loaded
// leave the buffers and recorded names as they were.
struct ClearCase {
  const char* line;
  Rgb want;
};

class ClearTest : public ScreenTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearTest, FillsTheScreenRectangle) {
  Picture("big.bmp", Solid(500, 250, kGreen));
  Run("tela big.bmp");
  Run(GetParam().line);
  EXPECT_TRUE(AllOf(Back(), 0, 0, 470, 220, GetParam().want));
  // The picture is 500 x 250, so column 470 and row 220 keep their green.
  EXPECT_EQ(Back().Pixel(470, 0), kGreen) << "only (0, 0, 470, 220) is filled";
  EXPECT_EQ(Back().Pixel(0, 220), kGreen);
}

INSTANTIATE_TEST_SUITE_P(Colours, ClearTest,
                         ::testing::Values(ClearCase{"clear", kWhite},
                                           ClearCase{"clear 0000FF", kRed},
                                           ClearCase{"clear $FF0000", kBlue},
                                           ClearCase{"clear   00FF00  ", kGreen},
                                           ClearCase{"clear verde", kBlack},
                                           ClearCase{"clear 1$0", kBlack}));

TEST_F(ScreenTest, ClearOnASmallPictureFillsOnlyThePicture) {
  Picture("small.bmp", Solid(30, 20, kGreen));
  Run("tela small.bmp");
  Run("clear 0000FF");
  // The back buffer keeps the picture's own 30 x 20 size, and clear fills no more than that.
  EXPECT_EQ(Back().Width(), 30);
  EXPECT_TRUE(AllOf(Back(), 0, 0, 30, 20, kRed));
}

// ---- bufx and bufy ---------------------------------------------------------------------------

TEST_F(ScreenTest, GetbufReadsYOnlyWhenACommaFollowsIt) {
  Picture("sala.bmp", Solid(470, 220, kBlue));
  Picture("spare.bmp", Solid(600, 300, kWhite));
  Run("tela sala.bmp");
  Run("bufx load,spare.bmp");
  // Without a comma after 20, y is not read and stays 0. The 470 x 220 back buffer is copied into
  // BufferX at (10, 0), covering columns 10 to 479.
  Run("bufx getbuf,10,20");
  EXPECT_EQ(S().BufferX.Pixel(10, 0), kBlue);
  EXPECT_EQ(S().BufferX.Pixel(9, 0), kWhite);
  EXPECT_EQ(S().BufferX.Pixel(479, 219), kBlue);
  EXPECT_EQ(S().BufferX.Pixel(480, 219), kWhite);

  Run("bufy load,spare.bmp");
  // The trailing comma makes 20 the y, so the copy starts at row 20.
  Run("bufy getbuf,10,20,");
  EXPECT_EQ(S().BufferY.Pixel(10, 19), kWhite);
  EXPECT_EQ(S().BufferY.Pixel(10, 20), kBlue);
  EXPECT_EQ(S().BufferX.Pixel(10, 0), kBlue) << "bufy leaves BufferX";
}

TEST_F(ScreenTest, PutbufAndDrawbufCopyTheBufferToTheBackBuffer) {
  QImage spare = Columns(600, 220);
  spare.setPixel(5, 5, ToQt(kFuchsia));
  Picture("spare.bmp", spare);
  Picture("sala.bmp", Solid(470, 220, kBlue));
  Run("tela sala.bmp");
  Run("bufx load,spare.bmp");
  // putbuf copies BufferX from column 100 into the back buffer at (0, 0): screen column 469 gets
  // column 569.
  Run("bufx putbuf,100,0,");
  EXPECT_EQ(Back().Pixel(0, 0), ColumnColour(100));
  EXPECT_EQ(Back().Pixel(469, 219), ColumnColour(569));

  Run("tela sala.bmp");
  Run("bufx draw,0,0,");
  // draw puts the buffer at (0, 0) with fuchsia transparent. drawbuf puts the buffer's (0, 0) at
  // (3, 2).
  EXPECT_EQ(Back().Pixel(5, 5), kBlue) << "fuchsia is transparent";
  EXPECT_EQ(Back().Pixel(6, 5), ColumnColour(6));
  Run("tela sala.bmp");
  Run("bufx drawbuf,3,2,");
  EXPECT_EQ(Back().Pixel(3, 2), ColumnColour(0));
  EXPECT_EQ(Back().Pixel(2, 2), kBlue);
}

TEST_F(ScreenTest, SetbufNeedsAFieldAfterTheOperation) {
  Picture("spare.bmp", Solid(40, 30, kGreen));
  Run("bufx load,spare.bmp");
  // Without a comma the operation field is empty, so nothing is done. With fields, setbuf makes a
  // 470 x 220 white buffer.
  Run("bufx setbuf");
  EXPECT_EQ(S().BufferX.Width(), 40) << "no ',': the operation is empty and nothing happens";
  Run("bufx setbuf,0,0");
  EXPECT_EQ(S().BufferX.Width(), 470);
  EXPECT_EQ(S().BufferX.Height(), 220);
  EXPECT_TRUE(AllOf(S().BufferX, 0, 0, 470, 220, kWhite));
}

TEST_F(ScreenTest, AFailedBufferLoadKeepsTheBuffer) {
  Picture("spare.bmp", Solid(40, 30, kGreen));
  Run("bufy load,spare.bmp");
  Run("bufy load,missing.bmp");
  EXPECT_TRUE(AllOf(S().BufferY, 0, 0, 40, 30, kGreen));
}

// ---- telmod ----------------------------------------------------------------------------------

TEST_F(ScreenTest, TelmodResetsTheViewAndOnlyDigitsChangeTheMode) {
  ScreenState& screen = S().Screen;
  Run("telmod 1");
  EXPECT_EQ(screen.Mode, 1);
  EXPECT_EQ(screen.ViewBuffer.Width(), 470);
  EXPECT_EQ(screen.ViewBuffer.Height(), 220);

  screen.ViewX = 30;
  screen.ViewY = 40;
  // A non-digit value resets the view to (0, 0) but keeps mode 1; an empty value changes nothing.
  Run("telmod panorama");
  EXPECT_EQ(screen.Mode, 1);
  EXPECT_EQ(screen.ViewX, 0);
  EXPECT_EQ(screen.ViewY, 0);

  screen.ViewX = 30;
  Run("telmod");
  EXPECT_EQ(screen.ViewX, 30) << "the mode is required";

  // 3, a doubled space and a leading zero all leave mode 1. telmod 0 empties the view buffer.
  for (const char* odd : {"telmod 3", "telmod  2", "telmod 02"}) {
    Run(odd);
    EXPECT_EQ(screen.Mode, 1) << odd;
  }
  Run("telmod 2");
  EXPECT_EQ(screen.Mode, 2);
  EXPECT_FALSE(screen.ViewBuffer.Empty());
  Run("telmod 0");
  EXPECT_EQ(screen.Mode, 0);
  EXPECT_TRUE(screen.ViewBuffer.Empty());
}

// ---- hud= ------------------------------------------------------------------------------------

TEST_F(ScreenTest, HudWordsSwitchTheHudAndItsRestore) {
  Picture("hud.bmp", Solid(10, 10, kWhite));
  Run("hud= 5,6,hud.bmp");
  EXPECT_TRUE(State().HudOn);
  EXPECT_EQ(State().HudPicture, "hud.bmp");
  EXPECT_EQ(S().Screen.HudX, 5);
  EXPECT_EQ(S().Screen.HudY, 6);
  Run("hud= off");
  EXPECT_FALSE(State().HudOn);
  Run("hud= on");
  EXPECT_TRUE(State().HudOn);
  EXPECT_EQ(S().Screen.HudX, 5) << "on with a recorded name only switches";
  // An empty hud= switches the hud off, like off. #+ and #- set and clear the restore flag.
  Run("hud=");
  EXPECT_FALSE(State().HudOn);
  Run("hud= #+");
  EXPECT_TRUE(S().Screen.HudRestore);
  Run("hud= #-");
  EXPECT_FALSE(S().Screen.HudRestore);

  // The same name again is not read again: a changed file does not show.
  Picture("hud.bmp", Solid(10, 10, kGreen));
  // Loading the same name again moves the hud to (7, 8). The first picture is kept, so the hud
  // stays white.
  Run("hud= 7,8,hud.bmp");
  EXPECT_TRUE(State().HudOn);
  EXPECT_EQ(S().Screen.HudX, 7);
  EXPECT_EQ(S().HudBuffer.Pixel(0, 0), kWhite);
}

TEST_F(ScreenTest, HudOnBeforeAnyHudIsANameToLoad) {
  Run("hud= 5,6,missing.bmp");
  EXPECT_FALSE(State().HudOn);
  EXPECT_EQ(S().Screen.HudX, 5);
  // Read as x, y and picture: both fields are empty (no ","), so the hud moves to (0, 0), and
  // the picture "on" cannot be loaded.
  Run("hud= on");
  // A failed load leaves HudOn false even when x was already taken.
  EXPECT_FALSE(State().HudOn);
  EXPECT_EQ(S().Screen.HudX, 0);
  EXPECT_EQ(S().Screen.HudY, 0);
  EXPECT_EQ(State().HudPicture, "");
}

// ---- pictures that cannot be loaded ----------------------------------------------------------

TEST_F(ScreenTest, FailedLoadsDrawNothingAndKeepTheirNames) {
  Picture("sala.bmp", Solid(470, 220, kBlue));
  Picture("shape.bmp", Solid(5, 5, kRed));
  Picture("strip.bmp", Solid(20, 5, kGreen));
  Picture("hud.bmp", Solid(5, 5, kWhite));
  Run("tela sala.bmp");
  Run("shape 0,0,shape.bmp");
  Run("frame 0,0,0,2,strip.bmp");
  Run("hud= 0,0,hud.bmp");
  Run("tela sala.bmp");

  // A missing file and an undecodable text file both draw nothing. The last picture loaded, and
  // its name, stay current.
  Run("shape 100,100,missing.bmp");
  Run("frame 0,100,100,2,missing.bmp");
  Run("shape 100,100,notapicture.txt");
  folder.WriteRaw("notapicture.txt", "x");
  Run("shape 100,100,notapicture.txt");
  EXPECT_TRUE(AllOf(Back(), 0, 0, 470, 220, kBlue));
  EXPECT_EQ(State().ShapePicture, "shape.bmp");
  EXPECT_EQ(State().FramePicture, "strip.bmp");
  EXPECT_TRUE(AllOf(S().ShapeBuffer, 0, 0, 5, 5, kRed));
  // ShapeX is 100 although every load failed.
  EXPECT_EQ(State().ShapeX, 100) << "the position is stored before the picture is loaded";

  Run("hud= 0,0,missing.bmp");
  EXPECT_FALSE(State().HudOn);
  EXPECT_EQ(State().HudPicture, "hud.bmp");
  // These failed loads record no error, and neither does the missing tela picture below, which
  // keeps sala.bmp.
  EXPECT_TRUE(recorder.errors.empty());

  Run("tela missing.bmp");
  EXPECT_TRUE(AllOf(Back(), 0, 0, 470, 220, kBlue));
  EXPECT_EQ(State().ScreenPicture, "sala.bmp");
}

TEST_F(ScreenTest, ShapeStopsAtTheFirstMissingField) {
  Picture("shape.bmp", Solid(5, 5, kRed));
  Run("clear 000000");
  Run("shape 7,");
  // The x is read even when no picture field follows. "8,9," sets y to 9 with an empty picture and
  // draws nothing.
  EXPECT_EQ(State().ShapeX, 7);
  Run("shape 8,9,");
  EXPECT_EQ(State().ShapeY, 9);
  EXPECT_EQ(State().ShapePicture, "");
  EXPECT_TRUE(AllOf(Back(), 0, 0, 470, 220, kBlack));
  Run("shape shape.bmp");  // both fields empty: drawn at (0, 0)
  EXPECT_EQ(Back().Pixel(0, 0), kRed);
  EXPECT_EQ(State().ShapeX, 0);
}

TEST_F(ScreenTest, AnUndecodablePictureFailsTheLine) {
  folder.WriteRaw("broken.bmp", "not a bitmap");
  // An undecodable tela picture fails the line and records exactly one error.
  EXPECT_FALSE(Run("tela broken.bmp"));
  ASSERT_EQ(recorder.errors.size(), 1u);
}

}  // namespace
}  // namespace mvx::test
