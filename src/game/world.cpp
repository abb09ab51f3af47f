#include "game/world.h"

#include "game/game.h"

namespace mvx {

// Placeholders until the world commands land.
std::optional<int> FindObject(Game&, std::string_view) { return std::nullopt; }

void GoToLocation(Game& game, const std::string& name) { game.State().CurrentLocation = name; }

void SetObjectFlag(GameState&, int, int, bool) {}

}  // namespace mvx
