// The demo's pictures: the recipe paints the same bytes every time, the sizes the screen and
// the trays use, clFuchsia exactly where the game must see through, and every picture a script
// or an object names is on the server.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "mvx/tool_runner.h"
#include "support/game_folder.h"

namespace mvx::test {
namespace {

namespace fs = std::filesystem;

const QRgb kKey = qRgb(255, 0, 255);

std::string Bytes(const fs::path& p) {
  std::string s;
  DiskFiles().Read(p.string(), s);
  return s;
}

std::set<std::string> SitePictures() {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(MVX_DEMO_SITE)) {
    const std::string ext = e.path().extension().string();
    if (ext == ".jpg" || ext == ".bmp") names.insert(e.path().filename().string());
  }
  return names;
}

TEST(DemoPictures, RepaintingGivesTheSameBytes) {
  GameFolder out("paint");
  {
    // The painter is its own program; run it as the build does.
    std::string tool = VENDARO_PAINT_PATH;
    std::vector<char*> argv{tool.data()};
    std::string dir = out.Dir().string();
    argv.push_back(dir.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::set<std::string> site = SitePictures();
  int compared = 0;
  for (const auto& e : fs::directory_iterator(out.Dir())) {
    const std::string name = e.path().filename().string();
    SCOPED_TRACE(name);
    EXPECT_TRUE(site.count(name)) << "painted but not built into the server's folder";
    EXPECT_EQ(Bytes(e.path()), Bytes(fs::path(MVX_DEMO_SITE) / name));
    ++compared;
  }
  EXPECT_GE(compared, 20);
}

TEST(DemoPictures, SizesAndTheKeyColour) {
  for (const std::string& name : SitePictures()) {
    SCOPED_TRACE(name);
    const QImage image(QString::fromStdString((fs::path(MVX_DEMO_SITE) / name).string()));
    ASSERT_FALSE(image.isNull());
    const bool screen = name.ends_with(".jpg") || name == "luz.bmp";
    EXPECT_EQ(image.width(), screen ? 470 : 40);
    EXPECT_EQ(image.height(), screen ? 220 : 40);
    if (name.ends_with(".jpg")) continue;
    // Drawn over something else: something is drawn, something sees through (a tray object's
    // corners), and no edge pixel is a blend of the key colour (it would show as a purple fringe).
    if (!screen) {
      EXPECT_EQ(image.pixel(0, 0), kKey);
    }
    int keyed = 0, drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        if (p == kKey) {
          ++keyed;
          continue;
        }
        ++drawn;
        EXPECT_FALSE(qRed(p) > 200 && qBlue(p) > 200 && qGreen(p) < 80) << x << "," << y;
      }
    }
    EXPECT_GT(keyed, 0);
    EXPECT_GT(drawn, 0);
  }
}

// The lantern's hud lets the scene through in the middle and darkens the corners.
TEST(DemoPictures, HudIsClearInTheMiddle) {
  const QImage hud(QString(MVX_DEMO_SITE) + "/luz.bmp");
  ASSERT_FALSE(hud.isNull());
  EXPECT_EQ(hud.pixel(235, 110), kKey);
  EXPECT_NE(hud.pixel(469, 219), kKey);
  EXPECT_NE(hud.pixel(0, 219), kKey);
}

TEST(DemoPictures, EveryNamedPictureIsOnTheServer) {
  const std::set<std::string> site = SitePictures();
  const std::regex picture(R"(([A-Za-z0-9_]+\.(jpg|bmp)))");
  std::vector<fs::path> sources{fs::path(MVX_DEMO_SOURCE) / "vendaro.obj"};
  for (const auto& e : fs::directory_iterator(fs::path(MVX_DEMO_SOURCE) / "scripts")) sources.push_back(e.path());
  int named = 0;
  for (const fs::path& source : sources) {
    const std::string text = Bytes(source);
    for (std::sregex_iterator it(text.begin(), text.end(), picture), end; it != end; ++it) {
      EXPECT_TRUE(site.count((*it)[1])) << (*it)[1] << " in " << source.filename();
      ++named;
    }
  }
  EXPECT_GE(named, 15);
}

}  // namespace
}  // namespace mvx::test
