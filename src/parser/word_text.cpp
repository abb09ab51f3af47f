/*
 * Keeps a word list as one joined text plus a table of line starts, and answers the parser's
 * lookups with one substring search over it. Sync rebuilds the joined copy only when the list
 * differs. Line and LineAt turn text offsets back into lines. A word holding a line break bypasses
 * the joined text and is searched line by line, so no match spans two lines.
 */
#include "parser/word_text.h"

#include <algorithm>
#include <cstring>

namespace mvx {

namespace {

constexpr char kSeparator = '\n';

const char* Search(const char* from, std::size_t size, std::string_view word) {
  return static_cast<const char*>(::memmem(from, size, word.data(), word.size()));
}

}  // namespace

void WordText::Sync(const std::vector<std::string>& lines) {
  // An empty table means the copy was never built, so even an empty list builds it once, leaving
  // starts_ as {0}.
  if (!starts_.empty() && Equals(lines)) return;
  std::size_t total = 0;
  for (const std::string& line : lines) total += line.size() + 1;
  text_.clear();
  text_.reserve(total);
  starts_.clear();
  starts_.reserve(lines.size() + 1);
  for (const std::string& line : lines) {
    starts_.push_back(text_.size());
    text_ += line;
    text_ += kSeparator;
  }
  // Example: {"AB", "C"} gives text_ "AB\nC\n" and starts_ {0, 3, 5}.
  starts_.push_back(text_.size());
}

bool WordText::Equals(const std::vector<std::string>& lines) const {
  if (lines.size() != LineCount()) return false;
  const char* text = text_.data();
  const std::size_t* start = starts_.data();
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    // A line's length is the gap between its start and the next one, minus the separator.
    const std::size_t size = start[k + 1] - start[k] - 1;
    if (line.size() != size || std::memcmp(line.data(), text + start[k], size) != 0) return false;
  }
  return true;
}

std::string_view WordText::Line(std::size_t index) const {
  if (index >= LineCount()) return {};
  return std::string_view(text_).substr(starts_[index], starts_[index + 1] - starts_[index] - 1);
}

std::int32_t WordText::LineAt(std::size_t offset) const {
  // upper_bound finds the first start past the offset, and the line before it holds the offset.
  // With starts_ {0, 3, 5}, offset 3 gives 2 - 1 = 1.
  const auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
  return static_cast<std::int32_t>(it - starts_.begin() - 1);
}

bool WordText::HoldsSeparator(std::string_view word) {
  return word.find_first_of("\r\n") != std::string_view::npos;
}

WordText::Hit WordText::FindAnywhere(std::string_view word) const {
  if (word.empty()) return {};
  if (HoldsSeparator(word)) {
    for (std::size_t k = 0; k < LineCount(); ++k) {
      const std::size_t pos = Line(k).find(word);
      if (pos != std::string_view::npos) return {static_cast<std::int32_t>(k), pos};
    }
    return {};
  }
  const char* found = Search(text_.data(), text_.size(), word);
  if (!found) return {};
  const std::size_t at = static_cast<std::size_t>(found - text_.data());
  const std::int32_t line = LineAt(at);
  return {line, at - starts_[static_cast<std::size_t>(line)]};
}

WordText::Hit WordText::FindSynonymPrefix(std::string_view word) const {
  if (word.empty()) return {};
  if (HoldsSeparator(word)) {
    for (std::size_t k = 0; k < LineCount(); ++k) {
      const std::string_view line = Line(k);
      const std::size_t pos = line.find(word);
      if (pos != std::string_view::npos && (pos == 0 || line[pos - 1] == ':'))
        return {static_cast<std::int32_t>(k), pos};
    }
    return {};
  }
  // Each search starts at a line's beginning, so the occurrence it finds is the first one of
  // its line; when that one does not begin a synonym the rest of the line is skipped.
  std::size_t from = 0;
  while (from < text_.size()) {
    const char* found = Search(text_.data() + from, text_.size() - from, word);
    if (!found) return {};
    const std::size_t at = static_cast<std::size_t>(found - text_.data());
    const std::int32_t line = LineAt(at);
    const std::size_t start = starts_[static_cast<std::size_t>(line)];
    // Example: in "CABRA:ABRA" the word ABRA is first found at 1, after 'C', so the line is
    // skipped. In "ABRIR:ABRA" it is found at 6, after ':', and counts.
    if (at == start || text_[at - 1] == ':') return {line, at - start};
    from = starts_[static_cast<std::size_t>(line) + 1];
  }
  return {};
}

bool WordText::Contains(std::string_view word) const {
  if (word.empty()) return false;
  if (HoldsSeparator(word)) {
    // The list's text proper: lines joined by CR LF.
    std::string joined;
    for (std::size_t k = 0; k < LineCount(); ++k) {
      if (k) joined += "\r\n";
      joined += Line(k);
    }
    return joined.find(word) != std::string::npos;
  }
  return Search(text_.data(), text_.size(), word) != nullptr;
}

}  // namespace mvx
