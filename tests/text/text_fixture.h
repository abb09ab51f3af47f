// A game on a temporary folder whose host draws text through a renderer the test chooses and
// records which parts of the view changed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "platform/text_renderer.h"
#include "script/execute_line.h"
#include "support/game_folder.h"

namespace mvx::test {

// Remembers every text drawn, in order, and draws nothing.
class RecordingRenderer : public TextRenderer {
 public:
  struct Call {
    const Bitmap* target;
    int x, y;
    std::string text;
    FontSpec font;
    std::uint32_t colour;
  };
  void DrawText(Bitmap& target, int x, int y, const std::string& text, const FontSpec& font,
                std::uint32_t colour) override {
    calls.push_back({&target, x, y, text, font, colour});
  }
  std::vector<Call> calls;
};

// The headless view, plus the list of parts reported changed.
class PartsView : public View {
 public:
  void Changed(const ViewState&, ViewPart part) override { parts.push_back(part); }
  void ShowError(const std::string& text) override { errors.push_back(text); }
  bool Saw(ViewPart part) const {
    for (ViewPart p : parts)
      if (p == part) return true;
    return false;
  }
  std::vector<ViewPart> parts;
  std::vector<std::string> errors;
};

class TextTest : public ::testing::Test {
 protected:
  // The renderer the game draws with; null: none. Set before the first G().
  TextRenderer* renderer = &recorder;

  Game& G() {
    if (!game_) {
      Host h = host_.AsHost();
      h.text = renderer;
      h.view = &view;
      game_ = std::make_unique<Game>(h, PathsFromFolder(folder.Dir().string(), folder.Base()));
      game_->Create();
    }
    return *game_;
  }
  GameState& S() { return G().State(); }
  std::int32_t& R(int i) { return S().Registers[i]; }
  const std::vector<std::string>& Message() { return G().View().Message; }

  int Exec(std::string_view line) { return ExecuteLine(G(), line); }
  // Runs the lines as one event's script; false when the event failed.
  bool Run(const std::vector<std::string>& lines, const std::string& name = "teste") {
    folder.Script(name, lines);
    return G().HandleEvent([&] { G().RunScript(name); });
  }

  GameFolder folder;
  RecordingRenderer recorder;
  PartsView view;

 private:
  HeadlessHost host_;
  std::unique_ptr<Game> game_;
};

}  // namespace mvx::test
