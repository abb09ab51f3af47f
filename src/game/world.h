// The game world: where the player is, the exits, and the objects as scripts refer to them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mvx {

class Game;
struct GameState;

// The object a script reference names, as a record number from 0: "obj1"/"obj2" (the nouns of
// the last phrase), a number, a register name, or an object word (upper-cased first).
std::optional<int> FindObject(Game& game, std::string_view reference);

// Leaves the current location (every ":saida" section of CurrentScript runs), clears the exits,
// registers 15 and 16 and the links, enters `name` (its script runs when available) and redraws
// both trays.
void GoToLocation(Game& game, const std::string& name);

// Flag 1..20 of record `index` := set ("X") or clear ("."); a flags line too short to hold the
// flag is first extended with "." to 20 characters.
void SetObjectFlag(GameState& state, int index, int flag, bool set);

}  // namespace mvx
