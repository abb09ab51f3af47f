// The image effects on screen-sized pictures (470 x 220) against OpenCV's nearest equivalents,
// single-threaded both, in the same run: each filter, the blend and one 32-step fade.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include "bench_reporter.h"
#include "screen/quepefeitos.h"

namespace {

// Every picture has the effect screen's size, so both sides of each pair process the same pixels.
constexpr int kW = mvx::kEffectScreenWidth, kH = mvx::kEffectScreenHeight;

mvx::Bitmap RandomPicture(unsigned seed) {
  mvx::Bitmap b(kW, kH);
  std::mt19937 gen(seed);
  // Fills every byte up to Stride() * kH, row padding included, with the generator's low eight
  // bits; a fixed seed gives the same picture on every run.
  for (std::size_t i = 0; i < b.Stride() * kH; ++i) b.Data()[i] = static_cast<std::uint8_t>(gen());
  return b;
}

// The Mat shares the bitmap's memory instead of copying it, so the bitmap must outlive it.
cv::Mat AsMat(mvx::Bitmap& b) { return cv::Mat(b.Height(), b.Width(), CV_8UC3, b.Data()); }

// Ours work in place, as the game does; OpenCV writes a second picture, as it does best.
void Ours(benchmark::State& state, const std::function<void(mvx::Bitmap&, mvx::Bitmap&)>& fn) {
  // Seeds 1 and 2 match OpenCv below, so both sides start from the same two pictures.
  mvx::Bitmap picture = RandomPicture(1), other = RandomPicture(2);
  for (auto _ : state) {
    // The effect rewrites picture in place, so each iteration works on the previous iteration's
    // result.
    fn(picture, other);
    benchmark::DoNotOptimize(picture.Data());
    benchmark::ClobberMemory();
  }
  // One item per call makes items_per_second the call rate, which main turns into microseconds.
  state.SetItemsProcessed(state.iterations());
}

void OpenCv(benchmark::State& state, const std::function<void(cv::Mat&, cv::Mat&, cv::Mat&)>& fn) {
  mvx::Bitmap picture = RandomPicture(1), other = RandomPicture(2);
  // dst is made once here, and OpenCV reuses it when a call's output has the same size and type,
  // so allocation stays out of the loop.
  cv::Mat src = AsMat(picture), second = AsMat(other), dst(kH, kW, CV_8UC3);
  for (auto _ : state) {
    fn(src, second, dst);
    benchmark::DoNotOptimize(dst.data);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

constexpr mvx::Rgb kFilter{128, 64, 200};
constexpr std::uint8_t kAlpha = 100;

struct Pair {
  const char* name;
  std::function<void(mvx::Bitmap&, mvx::Bitmap&)> ours;
  std::function<void(cv::Mat&, cv::Mat&, cv::Mat&)> opencv;
};

const std::vector<Pair>& Pairs() {
  static const std::vector<Pair> pairs = {
      {"blur", [](auto& p, auto&) { mvx::Convolve3x3(p, mvx::kBlurKernel); },
       [](auto& s, auto&, auto& d) {
         cv::blur(s, d, cv::Size(3, 3), cv::Point(-1, -1), cv::BORDER_CONSTANT);
       }},
      {"emboss", [](auto& p, auto&) { mvx::Convolve3x3(p, mvx::kEmbossKernel); },
       [](auto& s, auto&, auto& d) {
         static const cv::Matx33f k(-1, -1, 0, -1, 0, 1, 0, 1, 1);
         // Delta 128 is added to every weighted sum, and ddepth -1 keeps the output 8-bit and
         // saturating.
         cv::filter2D(s, d, -1, k, cv::Point(-1, -1), 128, cv::BORDER_CONSTANT);
       }},
      {"cinza", [](auto& p, auto&) { mvx::GreyScale(p); },
       [](auto& s, auto&, auto& d) {
         // All three rows are the same, so every output channel gets one weighted sum; the weights
         // add to 1.0.
         static const cv::Matx33f m(0.2125f, 0.7154f, 0.0721f, 0.2125f, 0.7154f, 0.0721f,
                                    0.2125f, 0.7154f, 0.0721f);
         cv::transform(s, d, m);
       }},
      {"filtro", [](auto& p, auto&) { mvx::ColorFilter(p, kFilter); },
       [](auto& s, auto&, auto& d) {
         // Each channel is scaled by 1 + component / 255; for example, a component of 128 gives
         // about 1.50, and results saturate at 255.
         cv::multiply(s, cv::Scalar(1 + kFilter.r / 255.0, 1 + kFilter.g / 255.0,
                                    1 + kFilter.b / 255.0),
                      d);
       }},
      {"alfa", [](auto& p, auto& x) { mvx::BlendAlpha(p, x, kAlpha); },
       [](auto& s, auto& x, auto& d) {
         // The second picture is weighted 100 / 256 = 0.390625 and the first 0.609375.
         cv::addWeighted(x, kAlpha / 256.0, s, 1 - kAlpha / 256.0, 0, d);
       }},
      {"fade32",
       [](auto& p, auto&) {
         for (int i = 0; i < mvx::kFadeSteps; ++i) mvx::FadeStepToColour(p, mvx::Rgb{});
       },
       [](auto& s, auto&, auto& d) {
         // Copying first leaves src unchanged, so every iteration starts from the same picture;
         // each step then subtracts 8 from every channel, saturating at 0.
         s.copyTo(d);
         for (int i = 0; i < mvx::kFadeSteps; ++i) d.convertTo(d, -1, 1.0, -8.0);
       }},
  };
  return pairs;
}

}  // namespace

int main(int argc, char** argv) {
  // One OpenCV thread, so both sides run single-threaded.
  cv::setNumThreads(1);
  for (const Pair& p : Pairs()) {
    benchmark::RegisterBenchmark((std::string("Effects/") + p.name + "/ours").c_str(), Ours, p.ours)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("Effects/") + p.name + "/opencv").c_str(), OpenCv,
                                 p.opencv)
        ->Unit(benchmark::kMicrosecond);
  }
  mvx::bench::RecordingReporter reporter;
  if (!mvx::bench::RunBenchmarks(argc, argv, reporter)) return 1;

  std::printf("\nImage effects on %d x %d pictures, time ours / OpenCV (target: at most 1.00)\n",
              kW, kH);
  for (const Pair& p : Pairs()) {
    const std::string base = std::string("Effects/") + p.name;
    const double ours = reporter.Counter(base + "/ours", "items_per_second");
    const double cv = reporter.Counter(base + "/opencv", "items_per_second");
    // Counter gives 0 for a benchmark that was filtered out or failed, so that pair is left out.
    if (ours <= 0 || cv <= 0) continue;
    // cv / ours is our time over OpenCV's: 20000 calls/s for ours (50 us) against 25000 (40 us)
    // gives 1.25, over target.
    std::printf("  %-7s ours %8.1f us  OpenCV %8.1f us  ratio %.2f%s\n", p.name, 1e6 / ours,
                1e6 / cv, cv / ours, cv / ours <= 1.0 ? "" : "  (over target)");
  }
  return 0;
}
