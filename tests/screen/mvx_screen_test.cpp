// mvx run reports the screen state and writes what the screen shows as a PNG.
#include <gtest/gtest.h>

#include <QImage>

#include "mvx/mini_json.h"
#include "mvx/tool_runner.h"
#include "screen_fixture.h"

namespace mvx::test {
namespace {

// Drives the mvx tool's "run" command on a game folder whose inicio script draws with the screen
// commands. The test then parses the JSON the tool prints on standard output and checks the screen
// mode, view, hud fields and picture names it reports. With --screen the tool writes what the
// screen last showed to a PNG in the separate "out" folder, and a path that cannot be written
// gives a nonzero exit code.
class MvxScreen : public ::testing::Test {
 protected:
  void Picture(const std::string& name, const QImage& image) { folder.WriteRaw(name, Bmp(image)); }
  // Invokes the tool as: run, the game folder, --base and its base, then any extra arguments.
  ToolResult Run(std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"run", folder.Dir().string(), "--base", folder.Base()};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunTool(args);
  }
  GameFolder folder;
  GameFolder out{"out"};
};

TEST_F(MvxScreen, ReportsModeViewHudAndPictureNames) {
  Picture("pano.bmp", Columns(1000, 220));
  Picture("shape.bmp", Solid(4, 4, kRed));
  Picture("strip.bmp", Solid(8, 4, kGreen));
  Picture("hud.bmp", Solid(4, 4, kWhite));
  // telmod 2 comes after the drawing and resets the view, so the report shows view (0, 0) with
  // mode 2.
  folder.Script("inicio", {"tela pano.bmp", "shape 1,1,shape.bmp", "frame 0,1,1,2,strip.bmp",
                           "hud= 3,4,hud.bmp", "hud= #+", "telmod 2", "refresh"});
  const ToolResult r = Run();
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const Json j = Json::Parse(r.out);
  EXPECT_EQ(j["screenMode"].number, 2);
  EXPECT_EQ(j["view"]["x"].number, 0);
  EXPECT_EQ(j["view"]["y"].number, 0);
  EXPECT_TRUE(j["hud"]["on"].boolean);
  EXPECT_TRUE(j["hud"]["restore"].boolean);
  EXPECT_EQ(j["hud"]["x"].number, 3);
  EXPECT_EQ(j["hud"]["y"].number, 4);
  EXPECT_EQ(j["hud"]["picture"].string, "hud.bmp");
  EXPECT_EQ(j["screenPicture"].string, "pano.bmp");
  EXPECT_EQ(j["shapePicture"].string, "shape.bmp");
  EXPECT_EQ(j["framePicture"].string, "strip.bmp");
  EXPECT_EQ(j["hudPicture"].string, "hud.bmp");
  EXPECT_EQ(j["errors"].size(), 0u);
}

TEST_F(MvxScreen, WritesTheScreenAsPng) {
  Picture("sala.bmp", Columns(470, 220));
  Picture("shape.bmp", Solid(4, 4, kRed));
  folder.Script("inicio", {"tela sala.bmp", "shape 10,20,shape.bmp", "refresh",
                           "shape 30,20,shape.bmp"});
  const std::string png = out.Path("tela.png");
  const ToolResult r = Run({"--screen", png});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const QImage shot(QString::fromStdString(png));
  ASSERT_EQ(shot.size(), QSize(470, 220));
  EXPECT_EQ(shot.pixel(11, 21), ToQt(kRed));
  // The shape at (30, 20) was drawn after the last refresh. The PNG holds the last shown screen,
  // so the picture's column colour is there.
  EXPECT_EQ(shot.pixel(31, 21), ToQt(ColumnColour(31))) << "drawn after the last refresh";
  EXPECT_EQ(shot.pixel(469, 0), ToQt(ColumnColour(469)));
}

TEST_F(MvxScreen, AScreenFileThatCannotBeWrittenFailsTheRun) {
  folder.Script("inicio", {"clear"});
  const ToolResult r = Run({"--screen", out.Path("no/such/folder/tela.png")});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.err.find("tela.png"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace mvx::test
