// The game's state as mvx prints it in JSON: the members of one object, so that a subcommand
// can add its own around them.
#pragma once

#include <span>
#include <string>

#include "json_writer.h"

namespace mvx {
class Game;
}

namespace mvx::tool {

// Registers and their names, the text surfaces, location and exits, slots, links, timers, the
// screen's state, suggestions and `errors` (the message boxes given, in the game's text).
void WriteStateMembers(JsonWriter& j, const Game& game, std::span<const std::string> errors);

// "trays": {"loc": [...], "jog": [...]}, the words in the cells in slot order.
void WriteTrayMembers(JsonWriter& j, const Game& game);
// "objects": every complete record of the object list as an array of its ten lines.
void WriteObjectMembers(JsonWriter& j, const Game& game);

}  // namespace mvx::tool
