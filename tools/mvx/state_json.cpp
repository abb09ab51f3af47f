/*
 * Writes the game state as members of a JSON object the caller has already opened. It is split
 * into three functions so that a subcommand can choose which ones to add. Each function only reads
 * Game's state, view, timers and surfaces. Every Key comes before its value, and every Begin call
 * is closed by its matching End.
 */
#include "state_json.h"

#include "game/game.h"
#include "tray_words.h"

namespace mvx::tool {

void WriteStateMembers(JsonWriter& j, const Game& game, std::span<const std::string> errors) {
  const GameState& s = game.State();

  j.Key("registers");
  j.BeginObject();
  // Only nonzero registers are written, keyed by their number as text, so a register holding 0 is
  // absent rather than shown as 0.
  for (int i = 0; i <= RegisterCount; ++i) {
    if (s.Registers[i] == 0) continue;
    j.Key(std::to_string(i));
    j.Int(s.Registers[i]);
  }
  j.EndObject();

  j.Key("names");
  j.BeginObject();
  // Names have their own loop and skip rule, so a register appears here only when it is named,
  // whatever its value.
  for (int i = 0; i <= RegisterCount; ++i) {
    if (s.Registers.Name(i).empty()) continue;
    j.Key(std::to_string(i));
    j.GameText(s.Registers.Name(i));
  }
  j.EndObject();

  j.Key("message");
  j.BeginArray();
  for (const std::string& line : game.View().Message) j.GameText(line);
  j.EndArray();

  j.Key("status");
  j.GameText(game.View().Status);
  j.Key("location");
  j.GameText(s.CurrentLocation);

  j.Key("exits");
  j.BeginObject(true);
  j.Key("norte");
  j.GameText(s.ExitNorth);
  j.Key("sul");
  j.GameText(s.ExitSouth);
  j.Key("leste");
  j.GameText(s.ExitEast);
  j.Key("oeste");
  j.GameText(s.ExitWest);
  j.EndObject();

  j.Key("textBuffer");
  j.GameText(s.TextBuffer);

  j.Key("slots");
  j.BeginObject();
  // Numbering starts at 1, so slot 0 is never written; empty slots are left out as well.
  for (std::size_t i = 1; i < s.FunctionSlots.size(); ++i) {
    if (s.FunctionSlots[i].empty()) continue;
    j.Key(std::to_string(i));
    j.GameText(s.FunctionSlots[i]);
  }
  j.EndObject();

  j.Key("script");
  j.GameText(s.CurrentScriptName);

  j.Key("links");
  j.BeginArray();
  // Every link is written in full, in the order of s.Links, with no skipping.
  for (const TLink& l : s.Links) {
    j.BeginObject(true);
    j.Key("active");
    j.Int(l.active);
    j.Key("x");
    j.Int(l.x);
    j.Key("y");
    j.Int(l.y);
    j.Key("height");
    j.Int(l.height);
    j.Key("width");
    j.Int(l.width);
    j.Key("cursorKind");
    j.Int(l.cursorKind);
    j.Key("action");
    j.Int(l.action);
    j.Key("parameter");
    j.GameText(l.parameter);
    j.EndObject();
  }
  j.EndArray();

  j.Key("timer1");
  j.Bool(game.Timer1On());
  j.Key("timer2");
  j.BeginObject(true);
  j.Key("on");
  j.Bool(game.Timer2On());
  j.Key("interval");
  j.Int(game.Timer2Interval());
  j.Key("target");
  j.GameText(s.RuntimeTarget);
  j.EndObject();

  // The screen mode, the view offset and the HUD's restore flag and position come from the
  // surfaces; the HUD's on flag and its picture come from the game state.
  const ScreenState& screen = game.GetSurfaces().Screen;
  j.Key("screenMode");
  j.Int(screen.Mode);
  j.Key("view");
  j.BeginObject(true);
  j.Key("x");
  j.Int(screen.ViewX);
  j.Key("y");
  j.Int(screen.ViewY);
  j.EndObject();
  j.Key("hud");
  j.BeginObject(true);
  j.Key("on");
  j.Bool(s.HudOn);
  j.Key("restore");
  j.Bool(screen.HudRestore);
  j.Key("x");
  j.Int(screen.HudX);
  j.Key("y");
  j.Int(screen.HudY);
  j.Key("picture");
  j.GameText(s.HudPicture);
  j.EndObject();
  j.Key("screenPicture");
  j.GameText(s.ScreenPicture);
  j.Key("shapePicture");
  j.GameText(s.ShapePicture);
  j.Key("framePicture");
  j.GameText(s.FramePicture);
  j.Key("hudPicture");
  j.GameText(s.HudPicture);

  j.Key("suggestions");
  j.BeginObject();
  j.Key("captions");
  j.BeginArray(true);
  for (const std::string& caption : game.View().Suggestions) j.GameText(caption);
  j.EndArray();
  j.Key("scripts");
  j.BeginArray(true);
  for (const std::string& script : s.SuggestionScripts) j.GameText(script);
  j.EndArray();
  j.EndObject();

  // Message boxes carry game text (script names, lines) in the game's encoding.
  j.Key("errors");
  j.BeginArray();
  for (const std::string& e : errors) j.GameText(e);
  j.EndArray();
}

void WriteTrayMembers(JsonWriter& j, const Game& game) {
  const GameState& s = game.State();
  j.Key("trays");
  j.BeginObject(true);
  // Both trays share one loop: each pair gives the JSON key and the slot table that is passed to
  // TrayWords.
  const std::pair<const char*, const std::array<std::int32_t, 12>*> trays[] = {
      {"loc", &s.LocationTraySlots}, {"jog", &s.PlayerTraySlots}};
  for (const auto& [name, slots] : trays) {
    j.Key(name);
    j.BeginArray();
    for (const std::string& word : TrayWords(s, *slots)) j.GameText(word);
    j.EndArray();
  }
  j.EndObject();
}

void WriteObjectMembers(JsonWriter& j, const Game& game) {
  const GameState& s = game.State();
  j.Key("objects");
  j.BeginArray();
  // Each object becomes an array of exactly kObjLines texts, read one line at a time through
  // ObjectField.
  for (int k = 0; k < s.ObjectCount(); ++k) {
    j.BeginArray(true);
    for (int line = 0; line < kObjLines; ++line) j.GameText(s.ObjectField(k, line));
    j.EndArray();
  }
  j.EndArray();
}

}  // namespace mvx::tool
