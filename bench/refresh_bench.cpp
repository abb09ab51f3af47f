// RefreshScreen in the wrapping panorama mode on a 4000-pixel-wide picture, against a plain
// copy of the screen's 470 x 220 pixels. A refresh runs on every step of an effect and every
// pointer move of a panorama drag, so it should cost a few copies, not more.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "bench_reporter.h"
#include "screen/screen.h"
#include "support/game_folder.h"

namespace {

constexpr int kPanoramaWidth = 4000;

// A game in mode 2 on a panorama; the view changes every iteration so both the plain and the
// wrapping paths run.
struct PanoramaGame {
  mvx::test::GameFolder folder;
  mvx::test::TestGame test{folder};
  mvx::Game& game = *test.game;
  PanoramaGame() {
    mvx::Bitmap& back = game.GetSurfaces().BackBuffer;
    back.Resize(kPanoramaWidth, 220);
    for (int y = 0; y < back.Height(); ++y)
      for (int x = 0; x < back.Width(); ++x)
        back.SetPixel(x, y, mvx::Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 9});
    mvx::SetScreenMode(game, 2);
  }
};

void RefreshWrapping(benchmark::State& state) {
  PanoramaGame p;
  mvx::ScreenState& screen = p.game.GetSurfaces().Screen;
  int viewX = 0;
  for (auto _ : state) {
    screen.ViewX = viewX;
    mvx::RefreshScreen(p.game);
    benchmark::DoNotOptimize(p.game.View().Tela.Data());
    benchmark::ClobberMemory();
    viewX = (viewX + 337) % kPanoramaWidth;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void PlainCopy(benchmark::State& state) {
  mvx::Bitmap from(470, 220), to(470, 220);
  from.Fill(mvx::Rgb{1, 2, 3});
  for (auto _ : state) {
    for (int y = 0; y < 220; ++y) std::memcpy(to.Row(y), from.Row(y), from.Stride());
    benchmark::DoNotOptimize(to.Data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

BENCHMARK(RefreshWrapping)->Name("Refresh/mode2_4000wide")->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainCopy)->Name("Refresh/plain_copy_470x220")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  mvx::bench::RecordingReporter reporter;
  if (!mvx::bench::RunBenchmarks(argc, argv, reporter)) return 1;

  const double refresh = reporter.Counter("Refresh/mode2_4000wide", "items_per_second");
  const double copy = reporter.Counter("Refresh/plain_copy_470x220", "items_per_second");
  if (refresh > 0 && copy > 0) {
    const double ratio = copy / refresh;
    std::printf("\nRefreshScreen, mode 2 on a %d-wide panorama: %.1f us; plain 470x220 copy: %.1f us\n",
                kPanoramaWidth, 1e6 / refresh, 1e6 / copy);
    std::printf("  ratio %.2fx (target: at most 10x) %s\n", ratio, ratio <= 10 ? "ok" : "OVER");
  }
  return 0;
}
