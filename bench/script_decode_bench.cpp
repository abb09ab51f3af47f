// Script file decoding throughput: DecodeScript over a few megabytes of encoded script text,
// against a plain copy of the same bytes as the reference.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_reporter.h"
#include "game/cp1252.h"
#include "game/script_file.h"

namespace {

using mvx::operator""_w;

// 4 << 20 = 4,194,304 bytes of encoded text to aim for.
constexpr std::size_t kTargetBytes = 4u << 20;

// Lines as authors write them: short commands, long texts, labels, accented words.
const std::string& EncodedFile() {
  // The lambda runs once, on the first call; every later call and every benchmark share the same
  // string.
  static const std::string file = [] {
    const std::vector<std::string> sample = {
        ":inicio",
        "tela sala01",
        "reg 5,10",
        std::string("msg= Você está numa sala escura. Há uma porta ao norte e uma janela a leste."_w),
        "link 1,10,20,120,40,1,3,porta",
        "se= 5,0,:fim",
        "add vidas,1",
        "loop 7,:inicio",
        std::string("str= Não há nada aqui"_w),
        "print 10,200,$00FFFFFF,Texto qualquer",
        "norte=corredor",
        "script 0A001000",
        ":fim",
        "fim",
    };
    // Encoding one sample gives its size, and the loop appends copies until their summed size
    // reaches the target; for example, 600 bytes per sample would give 6,991 copies.
    const std::size_t perSample = mvx::EncodeScript(sample).size();
    std::vector<std::string> lines;
    for (std::size_t n = 0; n < kTargetBytes; n += perSample)
      lines.insert(lines.end(), sample.begin(), sample.end());
    return mvx::EncodeScript(lines);
  }();
  return file;
}

void Decode(benchmark::State& state, bool lenient) {
  const std::string& file = EncodedFile();
  // One vector is reused across iterations, and what it holds after the last call is checked.
  std::vector<std::string> lines;
  bool ok = true;
  for (auto _ : state) {
    // DecodeScript runs before the &&, so every iteration decodes, and ok stays false after any
    // failure.
    ok = mvx::DecodeScript(file, lines, mvx::ScriptKey, lenient).ok && ok;
    benchmark::DoNotOptimize(lines.data());
    benchmark::ClobberMemory();
  }
  if (!ok || lines.empty()) state.SkipWithError("the encoded text did not decode");
  // Bytes processed give the bytes_per_second counter that main reads.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void DecodeStrict(benchmark::State& state) { Decode(state, false); }
void DecodeLenient(benchmark::State& state) { Decode(state, true); }

void Memcpy(benchmark::State& state) {
  const std::string& file = EncodedFile();
  // The copy buffer is sized once, so only memcpy itself is timed.
  std::vector<char> copy(file.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), file.data(), file.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

BENCHMARK(DecodeStrict)->Name("ScriptDecode/strict")->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeLenient)->Name("ScriptDecode/lenient")->Unit(benchmark::kMicrosecond);
BENCHMARK(Memcpy)->Name("ScriptDecode/memcpy")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  mvx::bench::RecordingReporter reporter;
  if (!mvx::bench::RunBenchmarks(argc, argv, reporter)) return 1;

  // Decimal MB/s: bytes per second divided by 10^6.
  const double copy = reporter.Counter("ScriptDecode/memcpy", "bytes_per_second") / 1e6;
  std::printf("\nScript decoding (%.2f MB of encoded text; MB = 10^6 bytes)\n",
              static_cast<double>(EncodedFile().size()) / 1e6);
  for (const char* mode : {"strict", "lenient"}) {
    const double mbs =
        reporter.Counter(std::string("ScriptDecode/") + mode, "bytes_per_second") / 1e6;
    // 0 means that mode was filtered out or failed, so it is not printed.
    if (mbs <= 0) continue;
    std::printf("  DecodeScript (%s): %.0f MB/s (target: at least 500 MB/s)", mode, mbs);
    // For example, 800 MB/s of decoding against 8000 MB/s of copying prints 10.0% of memcpy.
    if (copy > 0) std::printf(", %.1f%% of memcpy", 100.0 * mbs / copy);
    std::printf("\n");
  }
  if (copy > 0) std::printf("  memcpy: %.0f MB/s\n", copy);
  return 0;
}
