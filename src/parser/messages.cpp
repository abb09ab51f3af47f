/*
 * Writes the message area and the three suggestion lines of the view. Turns a press on a
 * suggestion into a run of that line's script.
 */
#include "parser/messages.h"

#include "game/game.h"
#include "game/text_lines.h"

namespace mvx {

void PutMessage(Game& game, const std::string& text) {
  ViewState& v = game.MutableView();
  // assign(1, ...) drops every earlier line.
  v.Message.assign(1, text);
  game.State().MessageLine = 0;
  game.ViewChanged(ViewPart::Message);
}

void ClearSuggestions(Game& game) {
  ViewState& v = game.MutableView();
  bool changed = false;
  for (auto& s : v.Suggestions) {
    // Noted before clearing, so the suggestions are repainted only when one was showing.
    changed = changed || !s.empty();
    s.clear();
  }
  for (auto& s : game.State().SuggestionScripts) s.clear();
  if (changed) game.ViewChanged(ViewPart::Suggestions);
}

std::string SuggestionScriptName(std::string_view script) {
  std::string name(TrimControls(script));
  // Example: "cofre.scpt" becomes "cofre".
  if (name.find(".scpt") != std::string::npos) name.resize(name.size() - 5);
  return name;
}

bool Sg1MouseDown(Game& game, int index, const std::function<void()>& showVisor) {
  if (index < 0 || index > 2) return false;
  const auto i = static_cast<std::size_t>(index);
  if (game.View().Suggestions[i].empty()) return false;
  if (showVisor) showVisor();
  const std::string& script = game.State().SuggestionScripts[i];
  // A captioned line without a script still counts as pressed, and the Visor has already been
  // shown.
  if (script.empty()) return true;
  // A copy: the run about to start clears the suggestion scripts.
  const std::string name = SuggestionScriptName(script);
  if (game.ScriptAvailable(name)) game.RunScript(name);
  return true;
}

}  // namespace mvx
