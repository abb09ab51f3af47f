// The message area and the suggestion lines of the game window.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace mvx {

class Game;

// Empties the message area and shows one message; the message line goes back to 0.
void PutMessage(Game& game, const std::string& text);
// Empties the three suggestion captions and their scripts.
void ClearSuggestions(Game& game);

// The script a suggestion names: trimmed, and written with its extension accepted (a name that
// holds ".scpt" anywhere loses its last five characters).
std::string SuggestionScriptName(std::string_view script);

// A press on suggestion line `index` (0 for Sg1 .. 2 for Sg3). A line without caption ignores
// it; otherwise the host turns the notebook to its Visor page (`showVisor`) and the line's
// script runs when it is available. Answers whether the press counted.
bool Sg1MouseDown(Game& game, int index, const std::function<void()>& showVisor);

}  // namespace mvx
