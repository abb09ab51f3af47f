// ScriptAvailable and FileAvailable in each state of their flag pair, with and without a local
// copy, a copy on the server and a base URL; and scripts that run from the server.
#include <gtest/gtest.h>

#include <string>

#include "game/text_lines.h"
#include "online_fixture.h"

namespace mvx::test {
namespace {

struct Case {
  const char* what;
  FetchMode mode;
  bool local;      // an older copy is in the game folder
  bool onServer;   // the server has the file (otherwise it answers 404)
  bool emptyUrl;
  bool available;  // the answer
  int requests;    // requests the server saw
  bool fresh;      // the folder then holds the server's copy
};

const Case kCases[] = {
    // Server always: fetched anew even when a copy is here; a failed fetch makes it unavailable.
    {"WebFetchesAnew", FetchMode::FromWeb, true, true, false, true, 1, true},
    {"WebFetchesMissing", FetchMode::FromWeb, false, true, false, true, 1, true},
    {"WebFailedFetchHidesCopy", FetchMode::FromWeb, true, false, false, false, 1, false},
    {"WebEmptyUrlHidesCopy", FetchMode::FromWeb, true, true, true, false, 0, false},
    // Local only: never a request.
    {"LocalPresent", FetchMode::LocalOnly, true, true, false, true, 0, false},
    {"LocalMissing", FetchMode::LocalOnly, false, true, false, false, 0, false},
    // Neither: the local copy first, then the server.
    {"AutoUsesCopy", FetchMode::Auto, true, true, false, true, 0, false},
    {"AutoFetchesMissing", FetchMode::Auto, false, true, false, true, 1, true},
    {"AutoMissingEverywhere", FetchMode::Auto, false, false, false, false, 1, false},
    {"AutoEmptyUrlUsesCopy", FetchMode::Auto, true, true, true, true, 0, false},
    {"AutoEmptyUrlMissing", FetchMode::Auto, false, true, true, false, 0, false},
};

class Availability : public OnlineTest, public ::testing::WithParamInterface<Case> {
 protected:
  // Arranges the case for one file name and answers whether it is available.
  void Check(const std::string& file, bool (Game::*ask)(const std::string&),
             const std::string& asked) {
    const Case& c = GetParam();
    if (c.onServer) site.WriteRaw(file, "do servidor");
    if (c.local) folder.WriteRaw(file, "antiga");
    if (c.emptyUrl) G().Content.Url.clear();
    EXPECT_EQ((G().*ask)(asked), c.available);
    EXPECT_EQ(server.RequestsFor(file), c.requests);
    if (c.fresh)
      EXPECT_EQ(folder.ReadRaw(file), "do servidor");
    else if (c.local)
      EXPECT_EQ(folder.ReadRaw(file), "antiga");
    else
      EXPECT_FALSE(folder.Exists(file));
  }
};

TEST_P(Availability, Scripts) {
  G().Content.SetScripts(GetParam().mode);
  G().Content.SetFiles(FetchMode::LocalOnly);  // must not matter
  Check("sino.scpt", &Game::ScriptAvailable, "sino");
}

TEST_P(Availability, Files) {
  G().Content.SetFiles(GetParam().mode);
  G().Content.SetScripts(FetchMode::LocalOnly);  // must not matter
  Check("sala.jpg", &Game::FileAvailable, "sala.jpg");
}

INSTANTIATE_TEST_SUITE_P(States, Availability, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.what); });

TEST_F(OnlineTest, DefaultsFetchScriptsAlwaysAndUseLocalPictures) {
  // A game whose host can download starts with the settings of the Config page.
  Game fresh(host.AsHost(), PathsFromFolder(folder.Dir().string(), folder.Base()));
  EXPECT_EQ(fresh.Content.Scripts(), FetchMode::FromWeb);
  EXPECT_EQ(fresh.Content.Files(), FetchMode::Auto);
}

TEST(OfflineHost, AHostWithoutHttpUsesTheFolderOnly) {
  GameFolder folder;
  folder.Script("inicio", {"reg 1,7"});
  TestGame t(folder);
  EXPECT_EQ(t.game->Content.Scripts(), FetchMode::LocalOnly);
  EXPECT_EQ(t.game->Content.Files(), FetchMode::LocalOnly);
  EXPECT_TRUE(t.game->ScriptAvailable("inicio"));
  EXPECT_FALSE(t.game->DownloadFile("inicio.scpt"));
}

TEST_F(OnlineTest, ScriptsFromTheServerRunTheServersLatestCopy) {
  site.Script("inicio", {"reg 1,1"});
  folder.Script("inicio", {"reg 1,99"});
  G().Create();
  G().OnActivate();
  EXPECT_EQ(G().State().Registers[1], 1);

  site.Script("inicio", {"reg 1,2"});
  ASSERT_TRUE(G().HandleEvent([&] { G().RunScript("inicio"); }));
  EXPECT_EQ(G().State().Registers[1], 2);
  EXPECT_EQ(server.RequestsFor("inicio.scpt"), 2);

  // The server loses it: the copy in the folder does not run.
  server.SetFault("inicio.scpt", content::Fault::NotFound);
  G().State().Registers[1] = 0;
  ASSERT_TRUE(G().HandleEvent([&] { G().RunScript("inicio"); }));
  EXPECT_EQ(G().State().Registers[1], 0);
}

TEST_F(OnlineTest, WordListsComeFromTheServerWhenMissing) {
  site.WriteRaw(folder.Base() + ".vrb", JoinLines({"OLHE", "PEGUE"}));
  G().Create();
  EXPECT_EQ(G().State().VerbList, (std::vector<std::string>{"OLHE", "PEGUE"}));
  EXPECT_TRUE(folder.Exists(folder.Base() + ".vrb"));
}

}  // namespace
}  // namespace mvx::test
