// Vendaro played as a player has it: the game folder (executable, archive library, settings)
// copied to a fresh place, everything else fetched from the real `mvx serve`, the phrases of a
// walkthrough typed into `mvx play`, and each message area compared with the transcript.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "demo/served_site.h"
#include "mvx/tool_runner.h"
#include "support/game_folder.h"

namespace mvx::test {
namespace {

namespace fs = std::filesystem;

class Walkthrough : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(site_.Start()) << "mvx serve did not start";
    fs::copy(MVX_DEMO_GAME_DIR, game_.Dir(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  // Plays the inputs against the transcript; on a difference mvx says where, and exits 1.
  void Play(const fs::path& inputs, const fs::path& transcript) {
    std::string text;
    DiskFiles().Read(inputs.string(), text);
    const ToolResult r = RunTool({"play", game_.Dir().string(), "--base", "vendaro", "--url", site_.BaseUrl(),
                                  "--expect", transcript.string()},
                                 text);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  }

  ServedSite site_{MVX_DEMO_SITE};
  GameFolder game_{"vendaro"};
};

TEST_F(Walkthrough, ReachesTheEnding) {
  const fs::path source = MVX_DEMO_SOURCE;
  Play(source / "walkthrough.txt", source / "walkthrough.expect");
  // Scripts, word lists and pictures came from the server into the game folder.
  EXPECT_TRUE(game_.Exists("inicio.scpt"));
  EXPECT_TRUE(game_.Exists("vendaro.vrb"));
  EXPECT_TRUE(game_.Exists("final.jpg"));
}

TEST_F(Walkthrough, PartsFittedOneByOneDoNotEndTheGame) {
  const fs::path here = MVX_DEMO_TESTS;
  Play(here / "atalho.txt", here / "atalho.expect");
}

// A player's folder: the game and what it needs to start, nothing that the server provides.
TEST(DemoFolder, HoldsOnlyThePlayersFiles) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(MVX_DEMO_GAME_DIR)) names.insert(entry.path().filename().string());
  names.erase("vendaro");  // the executable exists only in builds with the game window
  EXPECT_EQ(names, (std::set<std::string>{"libzipdll.so", "vendaro.mvx"}));
}

}  // namespace
}  // namespace mvx::test
