#include "transcript.h"

#include <utility>

namespace mvx::tool {

namespace {

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

// The input of a block's first line, or nullopt for a line of text.
std::optional<std::string> BlockInput(std::string_view line) {
  if (line == ">") return std::string();
  if (line.starts_with("> ")) return std::string(line.substr(2));
  return std::nullopt;
}

}  // namespace

std::vector<std::string> WithoutTrailingBlanks(std::vector<std::string> lines) {
  while (!lines.empty() && IsBlank(lines.back())) lines.pop_back();
  return lines;
}

Transcript Transcript::Parse(std::string_view utf8) {
  if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);
  Transcript t;
  TranscriptBlock start;
  TranscriptBlock* block = &start;
  int number = 0;
  while (!utf8.empty()) {
    const std::size_t end = utf8.find('\n');
    std::string_view line = utf8.substr(0, end);
    utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with('#')) continue;
    if (auto input = BlockInput(line)) {
      t.steps_.push_back({std::move(*input), {}, number});
      block = &t.steps_.back();
      continue;
    }
    block->lines.emplace_back(line);
  }
  // The start block has no line of its own to begin it: blank lines that open the file are
  // layout, not an expected message.
  auto& first = start.lines;
  while (!first.empty() && IsBlank(first.front())) first.erase(first.begin());
  start.lines = WithoutTrailingBlanks(std::move(start.lines));
  if (!start.lines.empty()) t.start_ = std::move(start);
  for (TranscriptBlock& b : t.steps_) b.lines = WithoutTrailingBlanks(std::move(b.lines));
  return t;
}

}  // namespace mvx::tool
