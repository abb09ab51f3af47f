// What the phrase parser keeps for the whole run. Everything but LastNoun and LastNounLine is
// rebuilt for every phrase.
#pragma once

#include <cstdint>
#include <string>

#include "parser/word_text.h"

namespace mvx {

struct ParserState {
  std::string PhraseText;  // the normalised phrase followed by "@"
  std::int32_t ScanPos = 1;  // 1-based position of the next character to read
  std::string CurrentWord;
  std::string Echo = "] ";
  std::string CommandCode;
  bool HyphenSeen = false;
  bool ListSeen = false;
  std::int32_t LastNoun = 0;
  std::int32_t LastNounLine = 0;

  // The verb, noun and ignore lists as searchable texts; brought up to date before each lookup.
  WordText VerbText;
  WordText NounText;
  WordText IgnoreText;
};

}  // namespace mvx
