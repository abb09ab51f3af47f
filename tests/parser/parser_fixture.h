// A game folder with a small Portuguese vocabulary, a game on it whose view logs every change of
// the message area, the status line, the phrase box and the trays in order, and a way to type a
// phrase as the player does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "parser/phrase_parser.h"
#include "support/game_folder.h"

namespace mvx::test {

// The headless view, plus a log of the surfaces the parser writes: "msg:" with the message lines
// joined by "|", "stk:" with the status caption, "frase:" with the phrase box, "trays".
class LoggingView : public HeadlessView {
 public:
  void Changed(const ViewState& state, ViewPart part) override {
    HeadlessView::Changed(state, part);
    switch (part) {
      case ViewPart::Message: {
        std::string lines;
        for (std::size_t i = 0; i < state.Message.size(); ++i)
          lines += (i ? "|" : "") + state.Message[i];
        log.push_back("msg:" + lines);
        break;
      }
      case ViewPart::Status: log.push_back("stk:" + state.Status); break;
      case ViewPart::Phrase: log.push_back("frase:" + state.Frase); break;
      case ViewPart::Trays: log.push_back("trays"); break;
      default: break;
    }
  }
  std::vector<std::string> log;
};

// Verb 10 is PEGUE, so that "pegue a espada" gives the command code 0A001000.
inline std::vector<std::string> Verbs() {
  return {"NORTE:N", "LESTE:L", "SUL:S", "OESTE:W", "OLHE:EXAMINE", "ABRA:ABRIR",
          "FECHE:FECHAR", "LARGUE:SOLTE", "PONHA:COLOQUE", "PEGUE:PEGAR:APANHE"};
}

// PEDRA is a noun but no object.
inline std::vector<std::string> Nouns() {
  return {"ESPADA:LAMINA", "ESCUDO", "ELMO:CAPACETE", "CHAVE", "PORTA", "LANTERNA:LAMPIAO",
          "CORDA", "PEDRA"};
}

inline std::vector<std::string> Messages() {
  return {"zero", std::string("Não entendi."_w), std::string("Não dá."_w),
          std::string("Não há saída."_w)};
}

class ParserTest : public ::testing::Test {
 protected:
  ParserTest() {
    folder.Data(".vrb", Verbs());
    folder.Data(".plr", Nouns());
    folder.Data(".msg", Messages());
    std::vector<std::string> objects;
    for (const std::string& noun : Nouns()) {
      if (noun == "PEDRA") continue;
      for (const std::string& line : {noun, std::string("um objeto"), std::string("sala"),
                                      std::string(20, '.'), std::string("1"), std::string("1"),
                                      std::string(), std::string(), std::string(), std::string()})
        objects.push_back(line);
    }
    folder.Data(".obj", objects);
  }

  // The game is created the first time a test touches it, so a test can change the files first.
  Game& G() {
    if (!game_) {
      Host h = host_.AsHost();
      h.view = &view;
      game_ = std::make_unique<Game>(h, PathsFromFolder(folder.Dir().string(), folder.Base()));
      game_->Create();
    }
    return *game_;
  }
  GameState& S() { return G().State(); }
  ParserState& P() { return G().Parser; }
  std::int32_t& R(int i) { return S().Registers[i]; }

  // Types `phrase` into Frase and presses Enter, as one event.
  void Say(const std::string& phrase) {
    G().MutableView().Frase = phrase;
    view.log.clear();
    G().HandleEvent([&] { ProcessAction(G(), [&] { ++visorShown; }); });
  }
  // A script that adds 1 to register `reg` when it runs, and then runs `more`.
  void Counter(const std::string& name, int reg, std::vector<std::string> more = {}) {
    more.insert(more.begin(), "inc " + std::to_string(reg));
    folder.Script(name, more);
  }

  const std::vector<std::string>& Message() { return G().View().Message; }
  const std::string& Status() { return G().View().Status; }
  std::string Item(int k) { return Messages()[static_cast<std::size_t>(k)]; }

  GameFolder folder;
  LoggingView view;
  int visorShown = 0;

 private:
  HeadlessHost host_;
  std::unique_ptr<Game> game_;
};

}  // namespace mvx::test
