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

// The parser's steps over Game::Parser, exposed for tests and tools.
void NextWord(Game& game);
std::int32_t FindVerb(Game& game);
std::int32_t FindNoun(Game& game);
void ShowEcho(Game& game);

// Reads the phrase from the view's Frase, empties Frase and processes the phrase. `showVisor`
// turns the notebook to its Visor page (an empty phrase does); hosts without one pass nothing.
void ProcessAction(Game& game, const std::function<void()>& showVisor = {});

}  // namespace mvx
