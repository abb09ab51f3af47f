// A game on a temporary folder for the world commands: object records, a message list with the
// built-in answer lines, scripts run as events, and a view that counts tray repaints. Pictures
// are decoded by the Qt codec so the trays can be drawn.
#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/cp1252.h"
#include "game/game.h"
#include "platform/headless/headless_host.h"
#include "platform/images/qt_image_codec.h"
#include "script/execute_line.h"
#include "support/game_folder.h"

namespace mvx::test {

// Counts the repaints of the trays and keeps both pictures as the last one showed them.
class TrayView : public HeadlessView {
 public:
  void Changed(const ViewState& state, ViewPart part) override {
    HeadlessView::Changed(state, part);
    if (part != ViewPart::Trays) return;
    ++trayRepaints;
    objLoc = state.ObjLoc;
    objJog = state.ObjJog;
  }
  int trayRepaints = 0;
  Bitmap objLoc, objJog;
};

inline QImage Solid(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// One object record: word, description, place, flags, number "1", size, picture, empty rest.
struct Obj {
  Obj(std::string w, std::string d = {}, std::string p = {}, std::string f = std::string(20, '.'),
      std::string s = "1", std::string pic = {})
      : word(std::move(w)), description(std::move(d)), place(std::move(p)), flags(std::move(f)),
        size(std::move(s)), picture(std::move(pic)) {}
  std::string word, description, place, flags, size, picture;
};

// Flags with the given ones (1..20) set.
inline std::string Flags(std::initializer_list<int> set) {
  std::string f(20, '.');
  for (int i : set) f[static_cast<std::size_t>(i - 1)] = 'X';
  return f;
}

inline std::vector<std::string> ObjectLines(const std::vector<Obj>& objects) {
  std::vector<std::string> lines;
  for (const Obj& o : objects)
    for (const std::string& l :
         {o.word, o.description, o.place, o.flags, std::string("1"), o.size, o.picture,
          std::string(), std::string(), std::string()})
      lines.push_back(l);
  return lines;
}

// The message list: the answer lines the world commands use, the rest numbered.
inline std::vector<std::string> Messages() {
  std::vector<std::string> m;
  for (int i = 0; i < 16; ++i) m.push_back("msg" + std::to_string(i));
  m[1] = std::string("Isso não existe."_w);
  m[12] = std::string("Você já tem "_w);
  m[13] = std::string("Não vejo "_w);
  m[14] = std::string("Você não consegue carregar mais nada."_w);
  m[15] = std::string("Você não tem "_w);
  return m;
}

class WorldTest : public ::testing::Test {
 protected:
  // The game is made the first time a test touches it, so the data files can be written first.
  Game& G() {
    if (!game_) {
      if (!folder.Exists(folder.Base() + ".msg")) folder.Data(".msg", Messages());
      host.images = &codec;
      Host h = host.AsHost();
      h.view = &view;
      game_ = std::make_unique<Game>(h, PathsFromFolder(folder.Dir().string(), folder.Base()));
      game_->Create();
    }
    return *game_;
  }
  GameState& S() { return G().State(); }
  std::int32_t& R(int i) { return S().Registers[i]; }

  void Objects(const std::vector<Obj>& objects) { folder.Data(".obj", ObjectLines(objects)); }

  // Writes the script `name` and runs it as one event; false when the event failed.
  bool Run(const std::vector<std::string>& lines, const std::string& name = "teste") {
    folder.Script(name, lines);
    return RunEvent(name);
  }
  bool RunEvent(const std::string& name) {
    return G().HandleEvent([&] { G().RunScript(name); });
  }
  // One line outside any run, as an event of its own; false when it failed.
  bool Line(std::string_view line) {
    return G().HandleEvent([&] { ExecuteLine(G(), line); });
  }

  // The message area as one text (it holds one line after every built-in answer).
  std::string Shown() {
    const auto& m = G().View().Message;
    std::string all;
    for (std::size_t i = 0; i < m.size(); ++i) all += (i ? "\n" : "") + m[i];
    return all;
  }

  // A picture in the game folder, written as BMP so its pixels stay exact.
  void Picture(const std::string& name, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    folder.WriteRaw(name, bytes.toStdString());
  }

  // Record k's lines.
  std::string_view Place(int k) { return S().ObjectField(k, kObjPlace); }
  std::string_view FlagsOf(int k) { return S().ObjectField(k, kObjFlags); }

  GameFolder folder;
  HeadlessHost host;
  QtImageCodec codec;
  TrayView view;

 private:
  std::unique_ptr<Game> game_;
};

}  // namespace mvx::test
