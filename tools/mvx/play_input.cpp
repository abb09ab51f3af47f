/*
 * Classifies one line of mvx play input. Comments are checked first, then any line not starting
 * with "!" becomes a phrase, then the known "!" commands are matched, each checked for its
 * argument. Any other "!" word becomes Bad with a message.
 */
#include "play_input.h"

#include "arguments.h"

namespace mvx::tool {

namespace {

PlayInput Refused(std::string error) {
  PlayInput in;
  in.kind = PlayInput::Kind::Bad;
  in.error = std::move(error);
  return in;
}

}  // namespace

PlayInput ParsePlayInput(std::string_view line) {
  PlayInput in;
  const std::size_t first = line.find_first_not_of(" \t");
  if (first != std::string_view::npos && line[first] == '#') {
    in.kind = PlayInput::Kind::Comment;
    return in;
  }
  if (!line.starts_with('!')) return in;

  // The command word runs to the first space, and the rest is trimmed of spaces only, so "!tick  5
  // " gives "!tick" and "5".
  const std::size_t blank = line.find(' ');
  const std::string_view word = line.substr(0, blank);
  std::string_view rest = blank == std::string_view::npos ? std::string_view() : line.substr(blank);
  const std::size_t restStart = rest.find_first_not_of(' ');
  rest = restStart == std::string_view::npos ? std::string_view() : rest.substr(restStart);
  while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);

  if (word == "!sg1" || word == "!sg2" || word == "!sg3") {
    if (!rest.empty()) return Refused(std::string(word) + " não leva argumentos");
    in.kind = PlayInput::Kind::Suggestion;
    // The fourth character is the digit, so "!sg2" gives '2' - '1' = 1.
    in.suggestion = word[3] - '1';
    return in;
  }
  // The match is exact, so "!tick3" falls through to the unknown-command refusal.
  if (word == "!tick" || word == "!tick2") {
    in.kind = word == "!tick" ? PlayInput::Kind::Timer1 : PlayInput::Kind::Timer2;
    in.ticks = 1;
    if (!rest.empty()) {
      const auto n = ParseCount(rest);
      if (!n) return Refused(std::string(word) + " espera um número >= 0: " + std::string(rest));
      in.ticks = *n;
    }
    return in;
  }
  return Refused("comando desconhecido: " + std::string(word) +
                 " (use !sg1, !sg2, !sg3, !tick N ou !tick2 N)");
}

}  // namespace mvx::tool
