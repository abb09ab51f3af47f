// The message area and the suggestion lines of the game window.
#pragma once

#include <string>

namespace mvx {

class Game;

// Empties the message area and shows one message; the message line goes back to 0.
void PutMessage(Game& game, const std::string& text);
// Empties the three suggestion captions and their scripts.
void ClearSuggestions(Game& game);

}  // namespace mvx
