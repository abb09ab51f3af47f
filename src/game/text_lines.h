// Plain text files as lists of lines: CR LF, lone LF and lone CR all end a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mvx {

// Splits text into lines. A line end at the very end of the text does not start another line;
// empty lines in between are kept.
std::vector<std::string> SplitLines(std::string_view text);

// Joins lines for writing: every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// Removes leading and trailing characters with codes 0 to 32 (blanks and control characters).
std::string_view TrimControls(std::string_view text);

}  // namespace mvx
