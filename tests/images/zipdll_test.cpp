// The archive library as the game binds it: its exports, its listing and reading, and what a
// program does at start when the library cannot be found.
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "image_fixture.h"
#include "pictures.h"
#include "screen/image_sources.h"

extern char** environ;

namespace mvx::test {
namespace {

TEST(ZipdllExports, ExactlyTheNineEntryPointsByName) {
  // RTLD_NOW resolves every symbol at load, so a missing dependency fails here rather than at
  // first call. RTLD_LOCAL keeps the library's symbols out of the global scope, so each dlsym
  // below sees only what the library itself exports.
  void* handle = ::dlopen(MVX_ZIPDLL_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << ::dlerror();
  for (const char* name : {"zipCarregarArq", "zipListarArqs", "zipLerArquivo", "zipFecharArq",
                           "zipLerArqAtual", "zipLerNomeArqContem", "zipLimparMem",
                           "zipLerTodoArqContem", "zipArquivoExiste"})
    EXPECT_NE(::dlsym(handle, name), nullptr) << name;
  // The library's own classes stay inside it.
  EXPECT_EQ(::dlsym(handle, "_ZN6zipdll9ZipReader4OpenEPKc"), nullptr);
  ::dlclose(handle);
}

// Each test gets a fresh GameFolder. TearDown closes, through Zipdll(), whatever the test opened,
// and it runs even after a failed assertion.
class ZipdllTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Zipdll().Loaded()); }
  void TearDown() override { Zipdll().Close(); }
  GameFolder folder;
  // This is bound through the same accessor that SetUp checks, so every test uses the instance
  // whose Loaded() was asserted.
  ArchiveLibrary& lib = Zipdll();
};

// The listing turns '/' into '\\', ends every name with CRLF, keeps entries in the order they were
// written, and includes the folder entry with its trailing backslash.
TEST_F(ZipdllTest, ListsEveryEntryWithBackslashesAndCrLf) {
  // b checks that a zero-length entry reads as success. c is 100000 bytes long.
  const std::string a = "AAA", b = "", c(100000, 'c');
  ASSERT_TRUE(WriteZip(folder.Path("t.zip"),
                       {{"a.bmp", &a}, {"fotos/", nullptr}, {"fotos/b.txt", &b}, {"fotos/sub/c.bin", &c}}));
  lib.Open(folder.Path("t.zip"));
  EXPECT_EQ(lib.List(), "a.bmp\r\nfotos\\\r\nfotos\\b.txt\r\nfotos\\sub\\c.bin\r\n");

  // bytes starts out non-empty, so each successful read is seen to replace its contents rather
  // than append to them.
  std::string bytes = "old";
  EXPECT_TRUE(lib.ReadEntry("fotos\\sub\\c.bin", bytes));
  EXPECT_EQ(bytes, c);
  EXPECT_TRUE(lib.ReadEntry("fotos\\b.txt", bytes));
  EXPECT_EQ(bytes, "");
  EXPECT_TRUE(lib.ReadEntry("a.bmp", bytes));
  EXPECT_EQ(bytes, a);
  EXPECT_FALSE(lib.ReadEntry("fotos/b.txt", bytes));  // only as listed
  // Lookup is case-sensitive.
  EXPECT_FALSE(lib.ReadEntry("A.BMP", bytes));
  EXPECT_FALSE(lib.ReadEntry("", bytes));

  // After Close the library holds no archive, so the listing is empty and every read fails.
  lib.Close();
  EXPECT_EQ(lib.List(), "");
  EXPECT_FALSE(lib.ReadEntry("a.bmp", bytes));
}

// A CR or LF inside a name would break the CRLF-separated listing, so both entries are dropped:
// "tres\n" has only an LF.
TEST_F(ZipdllTest, NamesWithLineBreaksAreLeftOutOfTheListing) {
  const std::string a = "a";
  ASSERT_TRUE(WriteZip(folder.Path("q.zip"), {{"um\r\ndois.bmp", &a}, {"tres\n", &a}, {"ok.bmp", &a}}));
  lib.Open(folder.Path("q.zip"));
  EXPECT_EQ(lib.List(), "ok.bmp\r\n");
}

TEST_F(ZipdllTest, AMissingOrDamagedArchiveListsNothing) {
  lib.Open(folder.Path("nada.zip"));
  EXPECT_EQ(lib.List(), "");
  // The bytes are the ZIP end-of-central-directory signature followed by 0xFF filler, so the
  // counts and offsets it claims cannot be honoured.
  folder.WriteRaw("lixo.zip", std::string("PK\x05\x06", 4) + std::string(40, '\xFF'));
  lib.Open(folder.Path("lixo.zip"));
  EXPECT_EQ(lib.List(), "");
}

// The headers claim 0xFFFFFFF0 bytes. The name is still listed, but the read must fail and leave
// the output empty instead of trying to allocate that size.
TEST_F(ZipdllTest, AnEntryTooLargeToHoldIsAnErrorNotACrash) {
  folder.WriteRaw("grande.zip", ZipClaimingHugeEntry("grande.bmp", 0xFFFFFFF0u));
  lib.Open(folder.Path("grande.zip"));
  ASSERT_EQ(lib.List(), "grande.bmp\r\n");
  std::string bytes;
  EXPECT_FALSE(lib.ReadEntry("grande.bmp", bytes));
  EXPECT_TRUE(bytes.empty());
}

TEST_F(ZipdllTest, AnUnreadableEntryStillGivesItsFileEmpty) {
  // The entry's size is claimed too large: the library cannot read it, the file is still made.
  folder.WriteRaw("g.zip", ZipClaimingHugeEntry("dados\\g.bin", 0xFFFFFFF0u));
  // CountingArchives wraps lib and counts how often an archive is opened. The assertions need
  // exactly one open, followed by the failed load.
  HeadlessHost host;
  CountingArchives archives(lib);
  host.archives = &archives;
  Game game(host.AsHost(), PathsFromFolder(folder.Dir().string(), folder.Base()));
  Bitmap target;
  EXPECT_FALSE(LoadImage(game, target, "g.zip"));
  EXPECT_EQ(archives.opened, 1);
  // The archive name "dados\\g.bin" becomes the path dados/g.bin in the folder.
  ASSERT_TRUE(folder.Exists("dados/g.bin"));
  EXPECT_EQ(folder.ReadRaw("dados/g.bin"), "");
}

// ---- start-up ------------------------------------------------------------------------------

struct RunResult {
  // This stays -1 when the spawn fails or the child does not exit normally, for example when it is
  // killed by a signal.
  int exitCode = -1;
  std::string err;
};

// Runs a program with no library path of its own; its standard error goes to a file.
RunResult RunProgram(const std::filesystem::path& program, const std::filesystem::path& errFile) {
  // The actions run in the child before exec. Descriptor 2 goes to errFile, truncated so that
  // reused files start empty. Descriptor 1 goes to /dev/null, which hides the probe's "ok".
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // The environment is copied without LD_LIBRARY_PATH, so the probe cannot reach the library
  // through the test's own search path. env owns the strings that envp points into, so it must
  // outlive posix_spawn.
  std::vector<std::string> env;
  // 16 is the length of "LD_LIBRARY_PATH=", including the '='.
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).substr(0, 16) != "LD_LIBRARY_PATH=") env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = program.string();
  char* argv[] = {path.data(), nullptr};
  pid_t pid = 0;
  RunResult result;
  // posix_spawn uses path as given, with no PATH search.
  if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data()) == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  // This reads only after waitpid has returned, so everything the child wrote to standard error is
  // already in the file.
  std::ifstream in(errFile);
  std::stringstream text;
  text << in.rdbuf();
  result.err = text.str();
  return result;
}

// The probe is copied alone into an empty folder. First it must fail with exactly the load message
// and exit code 1. Once the library sits beside it under kFileName, it must succeed with nothing
// on standard error.
TEST(ZipdllStartup, StopsWithTheMessageWithoutTheLibraryAndFindsItBesideTheProgram) {
  GameFolder dir;
  const std::filesystem::path program = dir.Dir() / "probe";
  std::filesystem::copy_file(MVX_PROBE_PATH, program);

  const RunResult missing = RunProgram(program, dir.Dir() / "err.txt");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, std::string(kZipdllLoadFailure) + "\n");

  std::filesystem::copy_file(MVX_ZIPDLL_PATH, dir.Dir() / ZipdllLibrary::kFileName);
  const RunResult found = RunProgram(program, dir.Dir() / "err.txt");
  EXPECT_EQ(found.exitCode, 0);
  EXPECT_EQ(found.err, "");
}

}  // namespace
}  // namespace mvx::test
