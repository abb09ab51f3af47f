// LoadImage and LoadScreenImage: the four name tests, the archive branch and the scrambled
// JPEG, with real files, the Qt codec and the real archive library.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "build_keys.h"
#include "image_fixture.h"
#include "pictures.h"
#include "screen/image_sources.h"

namespace mvx::test {
namespace {

// Filling the target first lets a failed load be told apart from one that wrote pixels.
constexpr Rgb kSentinel{1, 2, 3};

class LoadImageTest : public ImageGameTest {
 protected:
  void SetUp() override {
    ImageGameTest::SetUp();
    target.Resize(5, 4);
    target.Fill(kSentinel);
  }
  // A load that resized or rewrote the picture changes the size or this last pixel.
  bool Untouched() const {
    return target.Width() == 5 && target.Height() == 4 && target.Pixel(4, 3) == kSentinel;
  }
  // XOR with the build key undoes itself when applied twice, so this produces the .img bytes the
  // loader turns back into the JPEG.
  std::string Scrambled(const std::string& jpeg) const {
    std::string out = jpeg;
    for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) ^ build::kImageKey);
    return out;
  }
  Bitmap target;
};

struct NameCase {
  const char* file;   // written to the game folder, a BMP of the pattern
  const char* name;   // asked for
  bool loaded;
};

class NameTests : public LoadImageTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameTests, OnlyTheExactLowerCaseTextsLoad) {
  const NameCase& c = GetParam();
  const QImage picture = Pattern(12, 7);
  std::filesystem::create_directories(std::filesystem::path(folder.Path(c.file)).parent_path());
  folder.WriteRaw(c.file, Bmp(picture));
  EXPECT_EQ(LoadImage(*game, target, c.name), c.loaded);
  if (c.loaded)
    EXPECT_TRUE(SamePixels(target, picture));
  else
    EXPECT_TRUE(Untouched());
  // Names that fail the tests give a quiet false: no error reaches the view in either outcome.
  EXPECT_TRUE(host.view.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameTests,
    ::testing::Values(NameCase{"sala.bmp", "sala.bmp", true},
                      NameCase{"SALA.BMP", "SALA.BMP", false},   // capitals match no test
                      NameCase{"sala.bmp", "", false},           // the folder is no file
                      NameCase{"sala.bmp", "outra.bmp", false},  // not available
                      NameCase{"sala.png", "sala.png", false},   // none of the four kinds
                      NameCase{"x.bmp.bak", "x.bmp.bak", true},  // the text is anywhere
                      NameCase{"pics/sala.bmp", "pics/sala.bmp", true}));

TEST_F(LoadImageTest, JpegDecodesInto24BitPicture) {
  const std::string jpeg = Jpeg(Pattern(470, 220, 9));
  folder.WriteRaw("tela.jpg", jpeg);
  ASSERT_TRUE(LoadImage(*game, target, "tela.jpg"));
  // JPEG is lossy, so the reference is Qt's decoding of the same bytes, not the pattern that was
  // encoded.
  EXPECT_TRUE(SamePixels(target, QImage::fromData(QByteArray::fromStdString(jpeg), "JPEG")));

  // Channels in their places: a plain orange stays orange.
  QImage orange(16, 16, QImage::Format_RGB32);
  // Channels far apart make a swapped red and blue fail, while the tolerance of 4 leaves room for
  // the compression.
  orange.fill(qRgb(250, 120, 10));
  folder.WriteRaw("laranja.jpg", Jpeg(orange));
  ASSERT_TRUE(LoadImage(*game, target, "laranja.jpg"));
  const Rgb got = target.Pixel(8, 8);
  EXPECT_NEAR(got.r, 250, 4);
  EXPECT_NEAR(got.g, 120, 4);
  EXPECT_NEAR(got.b, 10, 4);
}

TEST_F(LoadImageTest, BmpOfEveryDepthBecomes24Bit) {
  const QImage picture = Pattern(13, 5, 4);
  const QImage kinds[] = {picture.convertToFormat(QImage::Format_Indexed8),
                          picture.convertToFormat(QImage::Format_Grayscale8),
                          picture.convertToFormat(QImage::Format_RGB888),
                          picture.convertToFormat(QImage::Format_ARGB32)};
  for (const QImage& kind : kinds) {
    SCOPED_TRACE(kind.format());
    folder.WriteRaw("p.bmp", Bmp(kind));
    ASSERT_TRUE(LoadImage(*game, target, "p.bmp"));
    // The reference is Qt's own decoding converted to 32-bit RGB, so palette, grey and alpha files
    // are all compared as plain colour.
    const QImage expected = QImage::fromData(QByteArray::fromStdString(Bmp(kind)), "BMP");
    EXPECT_TRUE(SamePixels(target, expected.convertToFormat(QImage::Format_RGB32)));
  }
}

TEST_F(LoadImageTest, DamagedFilesRaiseAndKeepTheFormerPicture) {
  const std::string jpeg = Jpeg(Pattern(30, 20));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"ruim.jpg", "isto nao e um jpeg"},
      {"meio.jpg", jpeg.substr(0, 12)},
      {"ruim.bmp", "BM isto nao e um bmp"},
      {"trocado.bmp", jpeg},  // a JPEG under a BMP name
      {"ruim.img", Scrambled("isto nao e um jpeg")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    folder.WriteRaw(c.name, c.bytes);
    // The kind of file is chosen by its name, so JPEG bytes named .bmp go to the BMP decoder and
    // fail. Each failure must throw ScriptError before the target is resized or written.
    EXPECT_THROW(LoadImage(*game, target, c.name), ScriptError);
    EXPECT_TRUE(Untouched());
  }
}

TEST_F(LoadImageTest, FailureReachesThePlayerThroughTheEventBoundary) {
  folder.WriteRaw("ruim.jpg", "lixo");
  // HandleEvent answers false when the event throws. The error then reaches the view once, naming
  // the file.
  EXPECT_FALSE(game->HandleEvent([&] { LoadImage(*game, target, "ruim.jpg"); }));
  ASSERT_EQ(host.view.errors.size(), 1u);
  EXPECT_NE(host.view.errors[0].find("ruim.jpg"), std::string::npos);
}

TEST_F(LoadImageTest, ScrambledJpegLoadsTheSameTwiceAndLeavesThePlainFile) {
  const std::string jpeg = Jpeg(Pattern(40, 30, 3));
  folder.WriteRaw("sala.img", Scrambled(jpeg));
  ASSERT_TRUE(LoadImage(*game, target, "sala.img"));
  const Bitmap first = target;
  // The descrambled bytes are written as tmp.jpg in the game folder. The second load overwrites
  // that file with the same bytes.
  EXPECT_EQ(folder.ReadRaw("tmp.jpg"), jpeg);
  ASSERT_TRUE(LoadImage(*game, target, "sala.img"));
  EXPECT_EQ(folder.ReadRaw("tmp.jpg"), jpeg);
  ASSERT_EQ(target.Width(), 40);
  // Stride times 30 rows covers the whole 40 x 30 picture, so both loads must decode byte for byte
  // alike.
  EXPECT_EQ(0, std::memcmp(first.Data(), target.Data(), first.Stride() * 30));
}

TEST_F(LoadImageTest, ScrambledJpegWhoseTmpCannotBeWrittenRaises) {
  folder.WriteRaw("sala.img", Scrambled(Jpeg(Pattern(8, 8))));
  // A folder standing where tmp.jpg goes makes writing the plain file fail. That failure must
  // throw before the target changes.
  std::filesystem::create_directory(folder.Path("tmp.jpg"));  // a folder in the file's way
  EXPECT_THROW(LoadImage(*game, target, "sala.img"), ScriptError);
  EXPECT_TRUE(Untouched());
}

// ---- archives ----------------------------------------------------------------------------

TEST_F(LoadImageTest, ArchiveWithItsBmpAlreadyOutIsNotOpened) {
  const QImage picture = Pattern(9, 6, 1);
  folder.WriteRaw("x.bmp", Bmp(picture));
  folder.WriteRaw("x.zip", "not even an archive");
  // x.zip is not a valid archive yet the load succeeds: with x.bmp already beside it, the archive
  // is never opened and the BMP is read.
  EXPECT_TRUE(LoadImage(*game, target, "x.zip"));
  EXPECT_EQ(archives.opened, 0);
  EXPECT_TRUE(SamePixels(target, picture));
}

TEST_F(LoadImageTest, ArchiveIsAskedForEvenWhenItsBmpIsOut) {
  folder.WriteRaw("x.bmp", Bmp(Pattern(9, 6)));
  // Without x.zip itself the answer is false even though x.bmp exists, so the archive file must be
  // present.
  EXPECT_FALSE(LoadImage(*game, target, "x.zip"));
  EXPECT_TRUE(Untouched());
}

TEST_F(LoadImageTest, ArchiveIsExtractedOnceThenItsBmpIsReadDirectly) {
  const QImage picture = Pattern(16, 10, 5);
  const QImage other = Pattern(3, 3, 77);
  const std::string bmp = Bmp(picture), a = Bmp(other), text = "leia-me\r\n";
  std::filesystem::create_directories(folder.Path("pics"));
  // The BMP wanted is the archive's path with .bmp in place of .zip. Entries land relative to the
  // game folder, backslashes act as folder separators, and the directory entry carries no bytes.
  ASSERT_TRUE(WriteZip(folder.Path("pics/sala.zip"), {{"pics/sala.bmp", &bmp},
                                                       {"fotos/", nullptr},
                                                       {"fotos\\a.bmp", &a},
                                                       {"leia.txt", &text}}));
  ASSERT_TRUE(LoadImage(*game, target, "pics/sala.zip"));
  EXPECT_TRUE(SamePixels(target, picture));
  EXPECT_EQ(folder.ReadRaw("pics/sala.bmp"), bmp);
  EXPECT_EQ(folder.ReadRaw("fotos/a.bmp"), a);
  EXPECT_EQ(folder.ReadRaw("leia.txt"), text);

  ASSERT_TRUE(LoadImage(*game, target, "pics/sala.zip"));
  // The second load finds pics/sala.bmp already out, so the archive has been opened only once.
  EXPECT_EQ(archives.opened, 1);
}

TEST_F(LoadImageTest, ArchiveEntriesThatWouldLeaveTheFolderAreSkipped) {
  const std::string bmp = Bmp(Pattern(4, 4));
  const std::string evil = "evil";
  const std::filesystem::path inner = folder.Dir() / "jogo";
  std::filesystem::create_directories(inner);
  // Each of the first five entries tries to leave the folder, by .., a leading slash or backslash,
  // or a drive letter. Only jogo/c.bmp is a plain relative path.
  ASSERT_TRUE(WriteZip((inner / "c.zip").string(), {{"..\\evil.bmp", &evil},
                                                    {"a/../../evil2.bmp", &evil},
                                                    {"/abs.bmp", &evil},
                                                    {"\\abs2.bmp", &evil},
                                                    {"C:\\abs3.bmp", &evil},
                                                    {"jogo/c.bmp", &bmp}}));
  // A game whose folder lies one level down, so that ".." would land in a folder we can see.
  HeadlessHost innerHost;
  innerHost.images = &codec;
  innerHost.archives = &archives;
  Game innerGame(innerHost.AsHost(), PathsFromFolder(inner.string(), "jogo"));
  innerGame.Create();
  // Entries land relative to the inner game folder, so jogo/c.bmp ends up in inner/jogo. The c.bmp
  // that LoadImage looks for never appears.
  EXPECT_FALSE(LoadImage(innerGame, target, "c.zip"));  // its BMP is jogo/c.bmp, not c.bmp
  EXPECT_TRUE(std::filesystem::exists(inner / "jogo" / "c.bmp"));
  // C: is checked as well, in case the drive letter were turned into a folder name.
  for (const char* name : {"evil.bmp", "evil2.bmp", "abs.bmp", "abs2.bmp", "C:", "abs3.bmp"}) {
    EXPECT_FALSE(std::filesystem::exists(folder.Dir() / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(inner / name)) << name;
  }
  EXPECT_TRUE(innerHost.view.errors.empty());
}

TEST_F(LoadImageTest, ArchiveLackingItsBmpWritesItsEntriesAndAnswersFalseQuietly) {
  const std::string other = Bmp(Pattern(4, 4));
  ASSERT_TRUE(WriteZip(folder.Path("y.zip"), {{"outra.bmp", &other}}));
  bool loaded = true;
  // A valid archive without its BMP is no error: the event completes, the other entries are still
  // written and the answer is false.
  EXPECT_TRUE(game->HandleEvent([&] { loaded = LoadImage(*game, target, "y.zip"); }));
  EXPECT_FALSE(loaded);
  EXPECT_EQ(folder.ReadRaw("outra.bmp"), other);
  EXPECT_TRUE(Untouched());
  EXPECT_TRUE(host.view.errors.empty());
}

TEST_F(LoadImageTest, UnreadableArchivesAreSwallowed) {
  folder.WriteRaw("lixo.zip", "PK\x03\x04 not really");
  // A file that only starts like an archive gives false rather than an exception.
  EXPECT_FALSE(LoadImage(*game, target, "lixo.zip"));
  // The archive's BMP is damaged: the error stays in the archive branch.
  const std::string bad = "BM broken";
  ASSERT_TRUE(WriteZip(folder.Path("z.zip"), {{"z.bmp", &bad}}));
  // A damaged BMP inside an archive also gives false, unlike a damaged file loaded by name, which
  // throws.
  EXPECT_FALSE(LoadImage(*game, target, "z.zip"));
  EXPECT_TRUE(Untouched());
}

TEST_F(LoadImageTest, ArchiveWithoutALibraryIsSwallowed) {
  HeadlessHost bare;
  bare.images = &codec;
  Game noLibrary(bare.AsHost(), PathsFromFolder(folder.Dir().string(), folder.Base()));
  const std::string bmp = Bmp(Pattern(4, 4));
  ASSERT_TRUE(WriteZip(folder.Path("w.zip"), {{"w.bmp", &bmp}}));
  // With no archive library on the host, the archive gives false and nothing is extracted.
  EXPECT_FALSE(LoadImage(noLibrary, target, "w.zip"));
  EXPECT_FALSE(folder.Exists("w.bmp"));
}

// ---- the screen picture and the buffers --------------------------------------------------

TEST_F(ImageGameTest, BuffersAreMadeWithTheGame) {
  const Surfaces& s = game->GetSurfaces();
  // The back buffer has the screen's 470 x 220 size and starts black.
  EXPECT_EQ(s.BackBuffer.Width(), 470);
  EXPECT_EQ(s.BackBuffer.Height(), 220);
  EXPECT_EQ(s.BackBuffer.Pixel(469, 219), (Rgb{0, 0, 0}));
  EXPECT_EQ(s.ShapeBuffer.Width(), 10);
  EXPECT_EQ(s.ShapeBuffer.Height(), 10);
}

TEST_F(ImageGameTest, ScreenPictureIsRecordedOnceAvailableEvenIfItFailsToDecode) {
  const QImage picture = Pattern(470, 220, 2);
  folder.WriteRaw("sala.bmp", Bmp(picture));
  ASSERT_TRUE(LoadScreenImage(*game, "sala.bmp"));
  EXPECT_EQ(game->State().ScreenPicture, "sala.bmp");
  EXPECT_TRUE(SamePixels(game->GetSurfaces().BackBuffer, picture));

  EXPECT_FALSE(LoadScreenImage(*game, "falta.bmp"));
  EXPECT_EQ(game->State().ScreenPicture, "sala.bmp");

  folder.WriteRaw("ruim.jpg", "lixo");
  EXPECT_THROW(LoadScreenImage(*game, "ruim.jpg"), ScriptError);
  // The name is recorded before decoding, so a file that exists but fails still becomes the screen
  // picture, while the back buffer keeps the former pixels. A missing file changes neither.
  EXPECT_EQ(game->State().ScreenPicture, "ruim.jpg");
  EXPECT_TRUE(SamePixels(game->GetSurfaces().BackBuffer, picture));
}

TEST_F(ImageGameTest, LoadingTheSameSizeAgainReusesTheBuffersMemory) {
  folder.WriteRaw("a.jpg", Jpeg(Pattern(470, 220, 1)));
  folder.WriteRaw("b.bmp", Bmp(Pattern(470, 220, 2)));
  folder.WriteRaw("small.bmp", Bmp(Pattern(100, 50, 3)));
  Bitmap& back = game->GetSurfaces().BackBuffer;
  const std::uint8_t* memory = back.Data();
  const std::size_t capacity = back.Capacity();
  for (const char* name : {"a.jpg", "b.bmp", "small.bmp", "a.jpg"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(LoadScreenImage(*game, name));
    // Even the smaller 100 x 50 picture keeps the same memory and capacity, so the full-size
    // picture loaded after it fits without a new allocation.
    EXPECT_EQ(back.Data(), memory);
    EXPECT_EQ(back.Capacity(), capacity);
  }
}

}  // namespace
}  // namespace mvx::test
