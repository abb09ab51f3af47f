// What the two object trays show, as the words of the objects in their cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mvx {
struct GameState;
}

namespace mvx::tool {

// The word (line 0) of each object in the tray's slot table, in slot order; empty cells are
// left out. Windows-1252.
std::vector<std::string> TrayWords(const GameState& state, const std::array<std::int32_t, 12>& slots);

}  // namespace mvx::tool
