// A test fixture for the engine core: a fresh game folder, and a game on it that is created the
// first time a test touches it (so the test can write the data files first).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/script_file.h"
#include "script/execute_line.h"
#include "support/game_folder.h"

namespace mvx::test {

class CoreTest : public ::testing::Test {
 protected:
  Game& G() {
    if (!tg_) tg_ = std::make_unique<TestGame>(folder);
    return *tg_->game;
  }
  GameState& S() { return G().State(); }
  HeadlessHost& H() {
    G();
    return tg_->host;
  }
  std::int32_t& R(int i) { return S().Registers[i]; }

  // One line executed outside any run, as the editor's single lines are.
  int Exec(std::string_view line) { return ExecuteLine(G(), line); }
  // Writes the script `name` and runs it as one event; false when the event failed.
  bool Run(const std::vector<std::string>& lines, const std::string& name = "teste") {
    folder.Script(name, lines);
    return RunEvent(name);
  }
  bool RunEvent(const std::string& name) {
    return G().HandleEvent([&] { G().RunScript(name); });
  }

  // Every register that is not 0, for comparing the whole file at once.
  std::map<int, std::int32_t> NonZero() {
    std::map<int, std::int32_t> m;
    for (int i = 0; i <= RegisterCount; ++i)
      if (R(i) != 0) m[i] = R(i);
    return m;
  }

  GameFolder folder;

 private:
  std::unique_ptr<TestGame> tg_;
};

// Ten lines of one object record.
inline std::vector<std::string> ObjectRecord(const std::string& word, const std::string& place,
                                             const std::string& flags,
                                             const std::string& description = "") {
  return {word, description, place, flags, "1", "1", "", "", "", ""};
}

// Flags with the given ones (1..20) set.
inline std::string Flags(std::initializer_list<int> set) {
  std::string f(20, '.');
  for (int i : set) f[static_cast<std::size_t>(i - 1)] = 'X';
  return f;
}

}  // namespace mvx::test
