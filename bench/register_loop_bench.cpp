// The interpreter's hot path: a counted register loop run through RunScript on a real game
// folder, against Lua 5.4 running the same loop over a register table in the same process.
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <cstdint>
#include <cstdio>
#include <string>

#include "bench_reporter.h"
#include "support/game_folder.h"

namespace {

constexpr std::int32_t kLoopCount = 2'000'000;
// ":volta", "add 5,1" and "loop 7,:volta" run once for every pass.
constexpr int kLinesPerPass = 3;

void SetPassCounters(benchmark::State& state, double linesPerPass) {
  const double passes = static_cast<double>(kLoopCount);
  const auto kPerItem =
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert;
  state.counters["per_iter"] = benchmark::Counter(passes, kPerItem);  // seconds per pass
  state.counters["per_line"] = benchmark::Counter(passes * linesPerPass, kPerItem);
}

void Moravex(benchmark::State& state) {
  mvx::test::GameFolder folder;
  folder.Script("volta", {":volta", "add 5,1", "loop 7,:volta"});
  mvx::test::TestGame tg(folder);
  mvx::Game& game = *tg.game;
  mvx::RegisterFile& r = game.State().Registers;

  for (auto _ : state) {
    r[5] = 0;
    r[7] = kLoopCount;
    game.RunScript("volta");
    benchmark::DoNotOptimize(r[5]);
  }
  // The loop jumps back while register 7 was positive: one pass more than the count.
  if (r[5] != kLoopCount + 1 || r[7] != 0 || !tg.host.view.errors.empty())
    state.SkipWithError("the script did not run the expected loop");
  SetPassCounters(state, kLinesPerPass);
}

// The same computation as plain Lua: registers in a table, the countdown tested and decreased
// as "loop" does, one chunk compiled once.
constexpr const char* kLuaLoop = R"(
local r, n = ...
r[5] = 0
r[7] = n
::volta::
r[5] = r[5] + 1
if r[7] >= 1 then
  r[7] = r[7] - 1
  goto volta
end
return r[5]
)";

void Lua(benchmark::State& state) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  if (luaL_loadstring(L, kLuaLoop) != LUA_OK) {
    state.SkipWithError(lua_tostring(L, -1));
    lua_close(L);
    return;
  }
  const int chunk = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_createtable(L, 251, 0);
  for (int i = 1; i <= 250; ++i) {
    lua_pushinteger(L, 0);
    lua_rawseti(L, -2, i);
  }
  const int registers = luaL_ref(L, LUA_REGISTRYINDEX);

  lua_Integer result = 0;
  for (auto _ : state) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, chunk);
    lua_rawgeti(L, LUA_REGISTRYINDEX, registers);
    lua_pushinteger(L, kLoopCount);
    if (lua_pcall(L, 2, 1, 0) != LUA_OK) {
      state.SkipWithError(lua_tostring(L, -1));
      break;
    }
    result = lua_tointeger(L, -1);
    lua_pop(L, 1);
    benchmark::DoNotOptimize(result);
  }
  lua_close(L);
  if (result != kLoopCount + 1) state.SkipWithError("the Lua loop did not run as expected");
  SetPassCounters(state, kLinesPerPass);
}

BENCHMARK(Moravex)->Name("RegisterLoop/Moravex")->Unit(benchmark::kMillisecond);
BENCHMARK(Lua)->Name("RegisterLoop/Lua")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  mvx::bench::RecordingReporter reporter;
  if (!mvx::bench::RunBenchmarks(argc, argv, reporter)) return 1;

  const double ours = reporter.Counter("RegisterLoop/Moravex", "per_iter") * 1e9;
  const double lua = reporter.Counter("RegisterLoop/Lua", "per_iter") * 1e9;
  if (ours <= 0 || lua <= 0) return 0;  // filtered out or failed: nothing to compare
  std::printf("\nRegister loop (%d passes of 3 lines)\n", kLoopCount);
  std::printf("  Moravex: %.2f ns/iteration, %.2f ns/line\n", ours,
              reporter.Counter("RegisterLoop/Moravex", "per_line") * 1e9);
  std::printf("  Lua 5.4: %.2f ns/iteration\n", lua);
  std::printf("  ratio (Moravex / Lua, time per iteration): %.2fx (target: at most 1.00x)\n",
              ours / lua);
  return 0;
}
