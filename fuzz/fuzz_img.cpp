// Scrambled JPEG pictures as they arrive from the content server: arbitrary bytes loaded as an
// ".img" source into a reused buffer, through the Qt codec both hosts use.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz_temp_dir.h"
#include "game/game.h"
#include "platform/headless/headless_host.h"
#include "platform/images/qt_image_codec.h"
#include "screen/image_sources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static mvx::fuzz::TempDir dir("mvx-fuzz-img");
  static mvx::QtImageCodec codec;
  static mvx::HeadlessHost host;
  static std::unique_ptr<mvx::Game> game = [] {
    host.images = &codec;
    auto g = std::make_unique<mvx::Game>(host.AsHost(), mvx::PathsFromFolder(dir.Folder(), "jogo"));
    g->Create();
    return g;
  }();

  if (!host.files.Write(dir.Path("p.img"), std::string(reinterpret_cast<const char*>(data), size)))
    std::abort();
  mvx::Bitmap& target = game->GetSurfaces().BufferX;
  try {
    if (mvx::LoadImage(*game, target, "p.img")) {
      // A loaded picture has the memory its size needs.
      if (target.Capacity() < target.Stride() * static_cast<std::size_t>(target.Height()))
        std::abort();
    }
  } catch (const mvx::ScriptError&) {
  }
  return 0;
}
