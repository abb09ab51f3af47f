// What mvx play shows a person at a terminal after each input: the status line, the message
// area, the suggestions numbered as !sg1..!sg3, the location, the trays and any failure shown.
#pragma once

#include <span>
#include <string>

namespace mvx {
class Game;
}

namespace mvx::tool {

// The state as UTF-8 lines, each ending in "\n". `errors` are the message boxes shown since
// the last report (game text).
std::string DescribeState(const Game& game, std::span<const std::string> errors);

}  // namespace mvx::tool
