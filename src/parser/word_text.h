// A word list (verbs, nouns, ignored words) held as one text with a table of where each line
// starts, so that a lookup is one substring search over contiguous memory instead of one per
// line. It is a copy: Sync compares it with the list it stands for and rebuilds it when the list
// has changed in any way (loaded again, a line appended by a script or the editor, a line edited).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mvx {

class WordText {
 public:
  // Makes the copy equal to `lines` again; cheap when nothing changed.
  void Sync(const std::vector<std::string>& lines);

  std::size_t LineCount() const { return starts_.empty() ? 0 : starts_.size() - 1; }
  std::string_view Line(std::size_t index) const;

  // Where a word was found: the line (from 0) and the position inside it.
  struct Hit {
    std::int32_t line = -1;
    std::size_t pos = 0;
  };

  // The first line holding `word` anywhere, with its first position there.
  Hit FindAnywhere(std::string_view word) const;
  // The first line whose first occurrence of `word` starts the line or follows a ":" (the word
  // begins one of the line's synonyms); later occurrences in a line do not count.
  Hit FindSynonymPrefix(std::string_view word) const;
  // Whether `word` occurs in the lines joined by line breaks.
  bool Contains(std::string_view word) const;

 private:
  bool Equals(const std::vector<std::string>& lines) const;
  std::int32_t LineAt(std::size_t offset) const;
  // A word holding the separator could match across two lines in the joined text; such a word
  // is looked up line by line instead.
  static bool HoldsSeparator(std::string_view word);

  std::string text_;                 // the lines, each followed by the separator
  std::vector<std::size_t> starts_;  // offset of each line in text_, then text_.size()
};

}  // namespace mvx
