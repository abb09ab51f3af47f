// Picture loading: LoadImage of a 470 x 220 baseline JPEG into a reused screen buffer, against a
// plain libjpeg-turbo decode of the same file into a reused RGB buffer.
#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_reporter.h"
#include "platform/images/qt_image_codec.h"
#include "screen/image_sources.h"
#include "support/game_folder.h"

namespace {

// The picture is made at this size, and the loaded back buffer's width is checked against it.
constexpr int kWidth = 470, kHeight = 220;

// A screen picture with detail, as a painted scene would have.
std::string SceneJpeg() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      image.setPixel(x, y, qRgb((x * 255) / kWidth, (y * 255) / kHeight, ((x ^ y) * 3) & 0xFF));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Encoded at quality 85 into memory; the fixture writes these bytes out as the game's file.
  image.save(&buffer, "JPEG", 85);
  return bytes.toStdString();
}

// Members are built in declaration order before the body runs and destroyed in reverse, so the
// game goes before the codec and host it was given.
struct Fixture {
  Fixture() {
    folder.WriteRaw("tela.jpg", SceneJpeg());
    // The codec has to be set on host before the game is made from host.AsHost().
    host.images = &codec;
    game = std::make_unique<mvx::Game>(
        host.AsHost(), mvx::PathsFromFolder(folder.Dir().string(), folder.Base()));
    game->Create();
  }
  mvx::test::GameFolder folder;
  mvx::HeadlessHost host;
  mvx::QtImageCodec codec;
  std::unique_ptr<mvx::Game> game;
};

Fixture& Shared() {
  // Built once on first use and then shared: Libjpeg reads the same file and builds the fixture if
  // it runs alone.
  static Fixture fixture;
  return fixture;
}

void LoadImage(benchmark::State& state) {
  Fixture& f = Shared();
  mvx::Bitmap& back = f.game->GetSurfaces().BackBuffer;
  bool ok = true;
  for (auto _ : state) {
    // LoadImage runs before the &&, so a failure never skips later loads, and ok stays false once
    // any load fails.
    ok = mvx::LoadImage(*f.game, back, "tela.jpg") && ok;
    benchmark::DoNotOptimize(back.Data());
  }
  // Checked after the loop so that the check is not timed.
  if (!ok || back.Width() != kWidth) state.SkipWithError("the picture did not load");
  // A value of 1, scaled by iterations and divided by time, gives loads per second.
  state.counters["loads"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

// The reference: the same file through libjpeg-turbo alone, scanlines straight into the buffer.
void Libjpeg(benchmark::State& state) {
  const std::string path = Shared().folder.Path("tela.jpg");
  std::vector<unsigned char> pixels;
  // One decompressor is created before the loop, reused for every decode and destroyed once
  // afterwards.
  jpeg_decompress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_decompress(&cinfo);
  bool ok = true;
  for (auto _ : state) {
    // Opening and closing the file are inside the timed loop.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
      ok = false;
      break;
    }
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const std::size_t stride = static_cast<std::size_t>(cinfo.output_width) * 3;
    // After the first decode the size is unchanged, so resize does not reallocate.
    pixels.resize(stride * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
      JSAMPROW row = pixels.data() + stride * cinfo.output_scanline;
      jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    std::fclose(file);
    benchmark::DoNotOptimize(pixels.data());
  }
  jpeg_destroy_decompress(&cinfo);
  if (!ok) state.SkipWithError("the picture could not be opened");
  state.counters["loads"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(LoadImage)->Name("ImageLoad/LoadImage")->Unit(benchmark::kMicrosecond);
BENCHMARK(Libjpeg)->Name("ImageLoad/libjpeg-turbo")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  mvx::bench::RecordingReporter reporter;
  if (!mvx::bench::RunBenchmarks(argc, argv, reporter)) return 1;

  const double ours = reporter.Counter("ImageLoad/LoadImage", "loads");
  const double reference = reporter.Counter("ImageLoad/libjpeg-turbo", "loads");
  std::printf("\nLoading a %d x %d baseline JPEG into a reused buffer\n", kWidth, kHeight);
  if (ours > 0) std::printf("  LoadImage: %.0f us per load\n", 1e6 / ours);
  if (reference > 0) std::printf("  libjpeg-turbo alone: %.0f us per load\n", 1e6 / reference);
  if (ours > 0 && reference > 0)
    std::printf("  ratio: %.2fx the plain decode (target: at most 1.20x)\n", reference / ours);
  return 0;
}
