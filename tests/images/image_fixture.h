// A game on a temporary folder whose host decodes pictures with the Qt codec and reads archives
// through the real libzipdll.so, with a count of the archives it opens.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/archive/zipdll_library.h"
#include "platform/images/qt_image_codec.h"
#include "support/game_folder.h"

namespace mvx::test {

// The library the build made, loaded once for the whole run.
inline ZipdllLibrary& Zipdll() {
  static ZipdllLibrary library;
  if (!library.Loaded()) library.Load(MVX_ZIPDLL_DIR);
  return library;
}

class CountingArchives : public ArchiveLibrary {
 public:
  explicit CountingArchives(ArchiveLibrary& inner) : inner_(inner) {}
  void Open(const std::string& archivePath) override {
    ++opened;
    inner_.Open(archivePath);
  }
  std::string List() override { return inner_.List(); }
  bool ReadEntry(const std::string& entry, std::string& bytes) override {
    return inner_.ReadEntry(entry, bytes);
  }
  void Close() override { inner_.Close(); }
  int opened = 0;

 private:
  ArchiveLibrary& inner_;
};

class ImageGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Zipdll().Loaded()) << "libzipdll.so not found in " << MVX_ZIPDLL_DIR;
    host.images = &codec;
    host.archives = &archives;
    game = std::make_unique<Game>(host.AsHost(),
                                  PathsFromFolder(folder.Dir().string(), folder.Base()));
    game->Create();
  }

  GameFolder folder;
  HeadlessHost host;
  QtImageCodec codec;
  CountingArchives archives{Zipdll()};
  std::unique_ptr<Game> game;
};

}  // namespace mvx::test
