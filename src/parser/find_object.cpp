/*
 * Scans the object records in order for the first whose word field equals a noun line, leaving its
 * number from 1 in register 30.
 */
#include "parser/find_object.h"

#include "game/game.h"

namespace mvx {

void FindObjectOfNoun(Game& game, std::int32_t noun) {
  GameState& s = game.State();
  s.Registers[30] = 0;
  if (noun < 1 || static_cast<std::size_t>(noun) > s.NounList.size()) return;
  const std::string& line = s.NounList[static_cast<std::size_t>(noun - 1)];
  const int records = s.ObjectCount();
  for (int k = 0; k < records; ++k) {
    if (s.ObjectField(k, kObjWord) == line) {
      s.Registers[30] = k + 1;
      return;
    }
  }
}

}  // namespace mvx
