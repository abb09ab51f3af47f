#include "parser/phrase_parser.h"

#include "game/game.h"

namespace mvx {

// Placeholders until the parser lands.
std::string NormalisePhrase(std::string_view text) { return std::string(text); }
void NextWord(Game&) {}
std::int32_t FindVerb(Game&) { return -1; }
std::int32_t FindNoun(Game&) { return -1; }
void ShowEcho(Game&) {}
void ProcessAction(Game& game, const std::function<void()>&) {
  game.MutableView().Frase.clear();
  game.ViewChanged(ViewPart::Phrase);
}

}  // namespace mvx
