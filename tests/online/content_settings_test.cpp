#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/content_settings.h"

namespace mvx {
namespace {

TEST(ContentSettings, StartWithScriptsFromTheServerAndFilesLocalFirst) {
  const ContentSettings c;
  EXPECT_EQ(c.Scripts(), FetchMode::FromWeb);
  EXPECT_EQ(c.Files(), FetchMode::Auto);
  ASSERT_FALSE(c.Url.empty());
  EXPECT_EQ(c.Url.back(), '/');
  EXPECT_NE(c.Url.find("adv/vendaro/"), std::string::npos);
}

// Clicks on a pair's two check images, "h" for Apenas HD and "w" for Web, from neither ticked.
struct PairCase {
  const char* clicks;
  FetchMode expected;
};

class FlagPair : public ::testing::TestWithParam<PairCase> {};

TEST_P(FlagPair, ScriptsAndFilesPairsMoveThroughTheSameThreeStates) {
  ContentSettings c;
  c.SetScripts(FetchMode::Auto);
  for (const char* p = GetParam().clicks; *p; ++p) {
    if (*p == 'h') {
      c.ClickScriptsLocal();
      c.ClickFilesLocal();
    } else {
      c.ClickScriptsWeb();
      c.ClickFilesWeb();
    }
  }
  EXPECT_EQ(c.Scripts(), GetParam().expected) << GetParam().clicks;
  EXPECT_EQ(c.Files(), GetParam().expected) << GetParam().clicks;
  // Never both boxes of a pair.
  EXPECT_FALSE(c.ScriptsLocalOnly && c.ScriptsFromWeb);
  EXPECT_FALSE(c.FilesLocalOnly && c.FilesFromWeb);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, FlagPair,
    ::testing::Values(PairCase{"", FetchMode::Auto}, PairCase{"h", FetchMode::LocalOnly},
                      PairCase{"w", FetchMode::FromWeb},
                      // Turning one on turns the neighbour off.
                      PairCase{"hw", FetchMode::FromWeb}, PairCase{"wh", FetchMode::LocalOnly},
                      // Turning Apenas HD off leaves Web off: local copy first, then the server.
                      PairCase{"hh", FetchMode::Auto}, PairCase{"ww", FetchMode::Auto},
                      PairCase{"whh", FetchMode::Auto}, PairCase{"hwh", FetchMode::LocalOnly}));

TEST(ContentSettings, ThePairsAreIndependent) {
  ContentSettings c;
  c.ClickFilesLocal();
  EXPECT_EQ(c.Scripts(), FetchMode::FromWeb);
  EXPECT_EQ(c.Files(), FetchMode::LocalOnly);
  c.ClickScriptsLocal();
  EXPECT_EQ(c.Scripts(), FetchMode::LocalOnly);
  EXPECT_EQ(c.Files(), FetchMode::LocalOnly);
}

}  // namespace
}  // namespace mvx
