#include "parser/messages.h"

#include "game/game.h"

namespace mvx {

void PutMessage(Game& game, const std::string& text) {
  ViewState& v = game.MutableView();
  v.Message.assign(1, text);
  game.State().MessageLine = 0;
  game.ViewChanged(ViewPart::Message);
}

void ClearSuggestions(Game& game) {
  ViewState& v = game.MutableView();
  bool changed = false;
  for (auto& s : v.Suggestions) {
    changed = changed || !s.empty();
    s.clear();
  }
  for (auto& s : game.State().SuggestionScripts) s.clear();
  if (changed) game.ViewChanged(ViewPart::Suggestions);
}

}  // namespace mvx
