// The transcript mvx play --expect checks a game against: the message area expected after the
// start and after each input, as an author writes it down while playing.
//
// Format (UTF-8): a line "> INPUT" (or ">" alone, for the empty phrase) starts a block; the
// lines after it, up to the next such line, are the message area expected after that input,
// line by line and exactly. Lines starting with "#" are comments. Trailing blank lines of a
// block do not count. Lines before the first "> " line, when they hold any text, are the
// message area expected right after the start (blank lines around them do not count).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mvx::tool {

struct TranscriptBlock {
  std::string input;               // UTF-8, the text after "> "
  std::vector<std::string> lines;  // UTF-8, without trailing blank lines
  int fileLine = 0;                // 1-based line of the block's "> " line (0 for the start)
};

class Transcript {
 public:
  static Transcript Parse(std::string_view utf8);

  // The message area expected after the start, when the transcript says.
  const std::optional<TranscriptBlock>& Start() const { return start_; }
  const std::vector<TranscriptBlock>& Steps() const { return steps_; }

 private:
  std::optional<TranscriptBlock> start_;
  std::vector<TranscriptBlock> steps_;
};

// The lines without their trailing blank ones (empty or blanks and tabs only).
std::vector<std::string> WithoutTrailingBlanks(std::vector<std::string> lines);

}  // namespace mvx::tool
