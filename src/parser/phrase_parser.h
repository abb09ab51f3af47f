// The phrase parser: turns the phrase typed into Frase into a verb and nouns in registers and
// runs the command script they name, with the fixed fallbacks and the three standard replies.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace mvx {

class Game;

// Upper case for a-z and the Portuguese small accented letters; control characters -> blank.
std::string NormalisePhrase(std::string_view text);

// The name of the command script for a verb and two nouns: hexadecimal digits in upper case,
// two for the verb and three for each noun, more when a number needs them.
std::string CommandCodeFor(std::int32_t verb, std::int32_t noun1, std::int32_t noun2);

// The parser's steps over Game::Parser, exposed for tests and tools.
void NextWord(Game& game);
std::int32_t FindVerb(Game& game);
std::int32_t FindNoun(Game& game);
void ShowEcho(Game& game);

// Reads the phrase from the view's Frase, empties Frase and processes the phrase. `showVisor`
// turns the notebook to its Visor page (an empty phrase does); hosts without one pass nothing.
void ProcessAction(Game& game, const std::function<void()>& showVisor = {});

}  // namespace mvx
