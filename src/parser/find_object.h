// Finding the object record that a noun of the phrase names.
#pragma once

#include <cstdint>

namespace mvx {

class Game;

// Register 30 := the number (from 1) of the first object record whose word equals the whole
// line of noun `noun` (from 1); 0 when the noun is out of range or names no object.
void FindObjectOfNoun(Game& game, std::int32_t noun);

}  // namespace mvx
