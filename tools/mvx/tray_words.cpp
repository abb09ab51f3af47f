#include "tray_words.h"

#include "game/game_state.h"

namespace mvx::tool {

std::vector<std::string> TrayWords(const GameState& state, const std::array<std::int32_t, 12>& slots) {
  std::vector<std::string> words;
  for (const std::int32_t slot : slots)
    if (slot > 0) words.emplace_back(state.ObjectField(slot - 1, 0));
  return words;
}

}  // namespace mvx::tool
