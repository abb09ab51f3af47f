#include "play_display.h"

#include <vector>

#include "game/cp1252.h"
#include "game/game.h"
#include "tray_words.h"

namespace mvx::tool {

namespace {

// An object's word line holds its synonyms separated by ":"; a person reads the first.
std::string WordList(const std::vector<std::string>& words) {
  if (words.empty()) return "(nada)";
  std::string s;
  for (const std::string& w : words) {
    if (!s.empty()) s += ", ";
    s += Cp1252ToUtf8(std::string_view(w).substr(0, w.find(':')));
  }
  return s;
}

}  // namespace

std::string DescribeState(const Game& game, std::span<const std::string> errors) {
  const ViewState& v = game.View();
  const GameState& s = game.State();
  std::string out;
  for (const std::string& e : errors) out += "Erro: " + Cp1252ToUtf8(e) + "\n";
  out += "Status: " + Cp1252ToUtf8(v.Status) + "\n";
  // The message area, set off so that its lines read as the game's own words.
  for (const std::string& line : v.Message) out += "  | " + Cp1252ToUtf8(line) + "\n";
  for (std::size_t i = 0; i < v.Suggestions.size(); ++i) {
    if (v.Suggestions[i].empty()) continue;
    out += "  !sg" + std::to_string(i + 1) + "  " + Cp1252ToUtf8(v.Suggestions[i]) + "\n";
  }
  // A phrase the countdown kept stays in the box.
  if (!v.Frase.empty()) out += "Frase: " + Cp1252ToUtf8(v.Frase) + "\n";
  out += "Local: " + (s.CurrentLocation.empty() ? std::string("(nenhum)") : Cp1252ToUtf8(s.CurrentLocation)) + "\n";
  out += "Aqui: " + WordList(TrayWords(s, s.LocationTraySlots)) + "\n";
  out += "Com você: " + WordList(TrayWords(s, s.PlayerTraySlots)) + "\n";
  return out;
}

}  // namespace mvx::tool
