// A console reporter that also keeps each benchmark's counters, so that a benchmark program can
// print its comparison with the reference once every run is done.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mvx::bench {

class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With repetitions, the mean stands for the benchmark; single runs stand for themselves.
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
      if (run.error_occurred || !(single || mean)) continue;
      for (const auto& [name, counter] : run.counters)
        values_[{run.run_name.function_name, name}] = counter.value;
    }
  }

  // The counter's final value (rates already divided by time), or 0 when it was not run.
  double Counter(const std::string& benchmark, const std::string& counter) const {
    auto it = values_.find({benchmark, counter});
    return it == values_.end() ? 0.0 : it->second;
  }

 private:
  std::map<std::pair<std::string, std::string>, double> values_;
};

// Runs the benchmarks the command line selects through the reporter; false on unknown arguments.
inline bool RunBenchmarks(int& argc, char** argv, RecordingReporter& reporter) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return true;
}

}  // namespace mvx::bench
