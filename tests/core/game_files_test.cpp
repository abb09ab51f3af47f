// Startup: base name and game folder, the word lists, the settings file read at start and
// rewritten on close, the password kept in the credential store.
#include <gtest/gtest.h>

#include <filesystem>

#include "core_fixture.h"
#include "game/game_files.h"
#include "game/text_lines.h"

namespace mvx::test {
namespace {

// ---- base name and folder ---------------------------------------------------------------------

struct PathCase {
  // Full path handed to PathsFromExecutable; `folder` and `base` are the two parts it is expected
  // to return.
  const char* executable;
  const char* folder;
  const char* base;
};

class PathsFromExecutableTest : public ::testing::TestWithParam<PathCase> {};

// Only one trailing ".exe" is cut from the file name, so "a.exe.exe" gives "a.exe", while ".jogo"
// and ".ex" stay in the base name. The folder is everything up to and including the last "/".
TEST_P(PathsFromExecutableTest, SplitsFolderAndBaseName) {
  const PathCase& c = GetParam();
  const GamePaths p = PathsFromExecutable(c.executable);
  EXPECT_EQ(p.folder, c.folder);
  EXPECT_EQ(p.baseName, c.base);
}

// The "/caverna.exe" case shows that a file at the root still gets "/" as its folder rather than
// an empty string.
INSTANTIATE_TEST_SUITE_P(
    Names, PathsFromExecutableTest,
    ::testing::Values(PathCase{"/jogos/caverna/caverna.exe", "/jogos/caverna/", "caverna"},
                      PathCase{"/jogos/caverna/caverna", "/jogos/caverna/", "caverna"},
                      PathCase{"/jogos/x/meu.jogo.exe", "/jogos/x/", "meu.jogo"},
                      PathCase{"/jogos/x/meu.jogo", "/jogos/x/", "meu.jogo"},
                      PathCase{"/jogos/x/a.exe.exe", "/jogos/x/", "a.exe"},
                      PathCase{"/jogos/x/ab", "/jogos/x/", "ab"},
                      PathCase{"/jogos/x/caverna.ex", "/jogos/x/", "caverna.ex"},
                      PathCase{"/caverna.exe", "/", "caverna"}));

// A "/" is appended only when the folder does not already end in one. The base name is passed
// through unchanged.
TEST(PathsFromFolder, AddsTheTrailingSeparatorOnce) {
  EXPECT_EQ(PathsFromFolder("/a/b", "j").folder, "/a/b/");
  EXPECT_EQ(PathsFromFolder("/a/b/", "j").folder, "/a/b/");
  EXPECT_EQ(PathsFromFolder("/a/b/", "j").baseName, "j");
}

// Restores the current directory when it goes out of scope.
class CurrentDirectory {
 public:
  // The old directory is recorded before the change, so the destructor can go back to it. The
  // throwing overload of current_path means a bad `to` stops the test here.
  explicit CurrentDirectory(const std::filesystem::path& to) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(to);
  }
  // The error_code overload keeps the destructor from throwing. If the old directory is gone, it
  // is left as it is.
  ~CurrentDirectory() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
  }

 private:
  std::filesystem::path old_;
};

// All six data files are named from the base name plus an extension and are read from the folder
// the executable sits in. In the .mvx settings file, the line after the first three becomes
// function slot 1.
TEST(GameStartup, ReadsTheSixFilesOfItsBaseNameFromItsOwnFolder) {
  GameFolder game("caverna");
  game.Data(".mvx", {"0", "1", "2", "abertura"});
  game.Data(".ign", {"A:O"});
  game.Data(".plr", {"ESPADA", "CHAVE"});
  game.Data(".vrb", {"PEGUE:PEGAR"});
  game.Data(".msg", {"zero", "um"});
  game.Data(".obj", ObjectRecord("ESPADA", "sala", Flags({})));

  // Decoys with the same names in the current directory must not be read.
  GameFolder elsewhere("caverna");
  // The same six files with wrong contents, so that a read relative to the current directory would
  // show up in every expectation.
  elsewhere.Data(".mvx", {"0", "1", "2", "errado"});
  elsewhere.Data(".ign", {"ERRADO"});
  elsewhere.Data(".plr", {"ERRADO"});
  elsewhere.Data(".vrb", {"ERRADO"});
  elsewhere.Data(".msg", {"ERRADO"});
  elsewhere.Data(".obj", {"ERRADO"});
  // From here to the end of the test, the current directory is the decoy folder.
  CurrentDirectory cd(elsewhere.Dir());

  HeadlessHost host;
  // The game is located only through the executable path, which points into `game`'s folder, not
  // the current one.
  Game g(host.AsHost(), PathsFromExecutable((game.Dir() / "caverna.exe").string()));
  g.Create();
  EXPECT_EQ(g.BaseName(), "caverna");
  EXPECT_EQ(g.State().FunctionSlots[1], "abertura");
  EXPECT_EQ(g.State().IgnoreList, std::vector<std::string>{"A:O"});
  EXPECT_EQ(g.State().NounList, (std::vector<std::string>{"ESPADA", "CHAVE"}));
  EXPECT_EQ(g.State().VerbList, std::vector<std::string>{"PEGUE:PEGAR"});
  EXPECT_EQ(g.State().MessageList, (std::vector<std::string>{"zero", "um"}));
  EXPECT_EQ(g.State().ObjectList, ObjectRecord("ESPADA", "sala", Flags({})));
}

// ---- word lists -------------------------------------------------------------------------------

struct LinesCase {
  // `bytes` is written verbatim as the .plr file, and `lines` is the noun list expected from it.
  std::string bytes;
  std::vector<std::string> lines;
};

class WordListLinesTest : public CoreTest, public ::testing::WithParamInterface<LinesCase> {};

// CRLF, lone LF and lone CR each end a line, and a line end at the very end adds no empty line.
// "\n\r" and "\r\r\n" therefore count as two ends, giving an empty line between. Blanks inside
// lines are kept, and an empty file gives an empty list.
TEST_P(WordListLinesTest, EveryLineEndIsAcceptedAndEmptyLinesCount) {
  folder.WriteRaw("jogo.plr", GetParam().bytes);
  EXPECT_EQ(S().NounList, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, WordListLinesTest,
    ::testing::Values(LinesCase{"A\r\nB\r\n", {"A", "B"}},
                      LinesCase{"A\nB\n", {"A", "B"}},
                      LinesCase{"A\rB\r", {"A", "B"}},
                      LinesCase{"A\r\nB\nC\rD", {"A", "B", "C", "D"}},
                      LinesCase{"A\r\n\r\nB", {"A", "", "B"}},
                      LinesCase{"\n\nA", {"", "", "A"}},
                      LinesCase{"A\n\rB", {"A", "", "B"}},
                      LinesCase{"A\r\r\nB", {"A", "", "B"}},
                      LinesCase{"\r\n", {""}},
                      LinesCase{"  ESPADA  \r\nx y", {"  ESPADA  ", "x y"}},
                      LinesCase{"ESPADA", {"ESPADA"}},
                      LinesCase{"", {}}));

// An ignore file that exists but is empty gives an empty list, not the default that a missing file
// gives.
TEST_F(CoreTest, AnEmptyIgnoreFileGivesAnEmptyIgnoreList) {
  folder.WriteRaw("jogo.ign", "");
  EXPECT_TRUE(S().IgnoreList.empty());
}

// Only the verb file exists here. A missing ignore file falls back to "A:O:UM:UMA", while every
// other missing list is empty.
TEST_F(CoreTest, MissingWordListsAreEmptyAndTheIgnoreListHasItsDefault) {
  folder.Data(".vrb", {"OLHE"});
  EXPECT_EQ(S().IgnoreList, std::vector<std::string>{"A:O:UM:UMA"});
  EXPECT_TRUE(S().NounList.empty());
  EXPECT_EQ(S().VerbList, std::vector<std::string>{"OLHE"});
  EXPECT_TRUE(S().MessageList.empty());
  EXPECT_TRUE(S().ObjectList.empty());
}

// Bytes above 0x7F and control bytes pass through as they are; only CR and LF split lines.
TEST_F(CoreTest, WordListsKeepEveryByte) {
  const std::string bytes = "A\xe7\xe3o\x01\xff\r\nB";
  folder.WriteRaw("jogo.msg", bytes);
  EXPECT_EQ(S().MessageList, (std::vector<std::string>{"A\xe7\xe3o\x01\xff", "B"}));
}

TEST_F(CoreTest, ReloadingWordListsKeepsAListWhoseFileIsGone) {
  folder.Data(".plr", {"ESPADA"});
  folder.Data(".ign", {"X"});
  G();
  std::filesystem::remove(folder.Path("jogo.plr"));
  std::filesystem::remove(folder.Path("jogo.ign"));
  // On a reload, a missing noun file leaves the noun list as it was, but a missing ignore file
  // puts the default back instead of keeping "X".
  G().LoadWordLists(true);
  EXPECT_EQ(S().NounList, std::vector<std::string>{"ESPADA"});
  EXPECT_EQ(S().IgnoreList, std::vector<std::string>{"A:O:UM:UMA"});
}

// ---- settings file ----------------------------------------------------------------------------

// A game created on `folder` with a credential store that already holds `stored`.
struct StartedGame {
  // The store is filled only for a non-empty `stored`, so passing "" means the store holds nothing
  // for this game. The store entry is keyed by the folder's base name.
  StartedGame(const GameFolder& folder, const std::string& stored) {
    if (!stored.empty()) host.credentials.Store(folder.Base(), stored);
    game = std::make_unique<Game>(host.AsHost(),
                                  PathsFromFolder(folder.Dir().string(), folder.Base()));
    game->Create();
  }
  // `host` is declared before `game`, so the game is destroyed while the host it was given still
  // exists.
  HeadlessHost host;
  std::unique_ptr<Game> game;
};

struct SettingsCase {
  // Label that names the case; it is not read by the test.
  const char* what;
  bool exists;
  std::vector<std::string> lines;
  std::string slot1;
  std::string login;
  std::string senha;  // with "nova" in the credential store
};

class SettingsReadTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsReadTest, LinesThreeFiveAndSix) {
  const SettingsCase& c = GetParam();
  GameFolder folder;
  if (c.exists) folder.Data(".mvx", c.lines);
  StartedGame g(folder, "nova");
  EXPECT_EQ(g.game->State().FunctionSlots[1], c.slot1);
  EXPECT_EQ(g.game->Login, c.login);
  EXPECT_EQ(g.game->Senha, c.senha);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsReadTest,
    ::testing::Values(
        SettingsCase{"none", false, {}, "inicio", "", ""},
        SettingsCase{"empty", true, {}, "inicio", "", ""},
        SettingsCase{"three lines", true, {"a", "b", "c"}, "inicio", "", ""},
        SettingsCase{"four lines", true, {"a", "b", "c", "abertura"}, "abertura", "", ""},
        SettingsCase{"empty line 3", true, {"a", "b", "c", ""}, "", "", ""},
        SettingsCase{"six lines: no password line", true, {"a", "b", "c", "s", "d", "ana"}, "s",
                     "ana", ""},
        SettingsCase{"old password in line 6", true, {"a", "b", "c", "s", "d", "ana", "velha"},
                     "s", "ana", "velha"},
        SettingsCase{"empty line 6: the store", true, {"a", "b", "c", "s", "d", "ana", ""}, "s",
                     "ana", "nova"},
        SettingsCase{"more lines", true, {"a", "b", "c", "s", "d", "ana", "", "x", "y"}, "s",
                     "ana", "nova"},
        SettingsCase{"lines taken as they stand", true, {"", "", "", " in icio ", "", " ana"},
                     " in icio ", " ana", ""}));

TEST(GameSettings, LoneCrAndLfEndSettingsLinesToo) {
  GameFolder folder;
  folder.WriteRaw("jogo.mvx", "a\rb\nc\r\nabertura\n\rana\r\n");
  StartedGame g(folder, "");
  EXPECT_EQ(g.game->State().FunctionSlots[1], "abertura");
  EXPECT_EQ(g.game->Login, "ana");
}

TEST(GameSettings, AnEmptyLineThreeRunsNoStartScript) {
  GameFolder folder;
  folder.Data(".mvx", {"a", "b", "c", ""});
  folder.Script("inicio", {"reg 1,1"});
  StartedGame g(folder, "");
  g.game->OnActivate();
  EXPECT_EQ(g.game->State().Registers[1], 0);
  EXPECT_EQ(g.game->State().CurrentScriptName, "");
}

TEST(GameSettings, TheStartScriptRunsOnTheFirstActivationOnly) {
  GameFolder folder;
  folder.Data(".mvx", {"a", "b", "c", "abertura"});
  folder.Script("abertura", {"inc 1"});
  folder.Script("inicio", {"inc 2"});
  StartedGame g(folder, "");
  EXPECT_EQ(g.game->State().Registers[1], 0);  // creating the window runs nothing
  g.game->OnActivate();
  g.game->OnActivate();
  g.game->OnActivate();
  EXPECT_EQ(g.game->State().Registers[1], 1);
  EXPECT_EQ(g.game->State().Registers[2], 0);
}

// With no settings file, slot 1 keeps its default "inicio", and that script runs on activation.
TEST(GameSettings, WithoutSettingsTheStartScriptIsInicio) {
  GameFolder folder;
  folder.Script("inicio", {"inc 2"});
  StartedGame g(folder, "");
  g.game->OnActivate();
  EXPECT_EQ(g.game->State().Registers[2], 1);
}

// ---- closing -----------------------------------------------------------------------------------

TEST(GameClose, RewritesLoginAndEmptiesLineSixLeavingTheRestAlone) {
  GameFolder folder;
  folder.WriteRaw("jogo.mvx", "zero\nUm \r\n\r inicio\r\n4\r\nana\r\nvelha\r\nsete\r\noito");
  StartedGame g(folder, "");
  EXPECT_EQ(g.game->Senha, "velha");
  g.game->Login = "bia";
  g.game->Close();
  EXPECT_EQ(folder.ReadRaw("jogo.mvx"),
            "zero\r\nUm \r\n\r\n inicio\r\n4\r\nbia\r\n\r\nsete\r\noito\r\n");
  // The old password moved into the store and out of the file.
  EXPECT_EQ(g.host.credentials.Fetch("jogo"), std::optional<std::string>("velha"));
}

TEST(GameClose, PadsAShortFileWithEmptyLines) {
  GameFolder folder;
  folder.Data(".mvx", {"a", "b", "c", "abertura"});
  StartedGame g(folder, "");
  g.game->Login = "bia";
  g.game->Close();
  EXPECT_EQ(folder.ReadRaw("jogo.mvx"), "a\r\nb\r\nc\r\nabertura\r\n\r\nbia\r\n\r\n");
}

// An empty but existing file is still rewritten, as seven empty CRLF lines.
TEST(GameClose, AnEmptyFileGetsSevenLines) {
  GameFolder folder;
  folder.WriteRaw("jogo.mvx", "");
  StartedGame g(folder, "");
  g.game->Close();
  EXPECT_EQ(folder.ReadRaw("jogo.mvx"), std::string("\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
}

// Close rewrites only a settings file that already exists. No file is created, and no
// "jogo.mvx.tmp~" is left behind either.
TEST(GameClose, CreatesNoSettingsFile) {
  GameFolder folder;
  StartedGame g(folder, "");
  g.game->Login = "bia";
  g.game->Senha = "segredo";
  g.game->Close();
  EXPECT_FALSE(folder.Exists("jogo.mvx"));
  EXPECT_FALSE(std::filesystem::exists(folder.Dir() / "jogo.mvx.tmp~"));
}

TEST(GameClose, ThePasswordGoesToTheStoreAndNeverIntoTheFile) {
  GameFolder folder;
  folder.Data(".mvx", {"a", "b", "c", "s", "d", "ana", ""});
  StartedGame g(folder, "nova");
  EXPECT_EQ(g.game->Senha, "nova");
  g.game->Senha = "s3gr3d0";
  g.game->Close();
  const std::string file = folder.ReadRaw("jogo.mvx");
  EXPECT_EQ(file.find("s3gr3d0"), std::string::npos);
  EXPECT_EQ(file, "a\r\nb\r\nc\r\ns\r\nd\r\nana\r\n\r\n");
  EXPECT_EQ(g.host.credentials.Fetch("jogo"), std::optional<std::string>("s3gr3d0"));
}

TEST(GameClose, WithoutACredentialStoreNothingIsWrittenInTheClear) {
  GameFolder folder;
  folder.Data(".mvx", {"a", "b", "c", "s", "d", "ana", ""});
  HeadlessHost host;
  Host h = host.AsHost();
  h.credentials = nullptr;
  Game g(h, PathsFromFolder(folder.Dir().string(), "jogo"));
  g.Create();
  EXPECT_EQ(g.Senha, "");
  g.Senha = "s3gr3d0";
  g.Close();
  EXPECT_EQ(folder.ReadRaw("jogo.mvx"), "a\r\nb\r\nc\r\ns\r\nd\r\nana\r\n\r\n");
}

TEST(GameClose, AStartedGameReadsBackWhatItWrote) {
  GameFolder folder;
  folder.Data(".mvx", {"a", "b", "c", "abertura", "d", "ana", "velha"});
  HeadlessHost host;  // one store for both runs, as the platform's store outlives the program
  {
    // The inner scope ends the first game before the second is created on the same folder.
    Game g(host.AsHost(), PathsFromFolder(folder.Dir().string(), "jogo"));
    g.Create();
    g.Login = "bia";
    g.Close();
  }
  Game g(host.AsHost(), PathsFromFolder(folder.Dir().string(), "jogo"));
  g.Create();
  EXPECT_EQ(g.Login, "bia");
  EXPECT_EQ(g.Senha, "velha");
  EXPECT_EQ(g.State().FunctionSlots[1], "abertura");
}

}  // namespace
}  // namespace mvx::test
