// One line of mvx play's input: a phrase for the phrase box, or a "!" command standing for
// another event of the game window (a suggestion click, timer ticks), or a comment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mvx::tool {

struct PlayInput {
  enum class Kind { Comment, Phrase, Suggestion, Timer1, Timer2, Bad };
  Kind kind = Kind::Phrase;
  int suggestion = 0;      // 0..2 for !sg1..!sg3
  std::int64_t ticks = 0;  // for !tick and !tick2
  std::string error;       // why a Bad line is refused (UTF-8)
};

// Reads a line (UTF-8, without its line break). Comments start with "#" (blanks before it
// allowed); every other line that does not start with "!" is a phrase, the empty one included.
PlayInput ParsePlayInput(std::string_view line);

}  // namespace mvx::tool
