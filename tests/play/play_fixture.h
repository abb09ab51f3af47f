// A small game to play with mvx play: a room with a sword lying in it and a shield carried, a
// few verbs and nouns, suggestions offered by the room, and the tool run on standard input.
#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <sstream>
#include <string>
#include <vector>

#include "game/cp1252.h"
#include "mvx/mini_json.h"
#include "mvx/tool_runner.h"
#include "support/game_folder.h"

namespace mvx::test {

inline std::string W(std::string_view utf8) { return Utf8ToCp1252(utf8); }

// A 40 x 40 picture of one colour, as a BMP file.
inline std::string SolidBmp(QRgb colour) {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes.toStdString();
}

// One object record of ten lines.
inline std::vector<std::string> Record(const std::string& word, const std::string& description,
                                       const std::string& place, const std::string& flags,
                                       const std::string& picture) {
  return {word, description, place, flags, "1", "1", picture, "", "", ""};
}

class PlayTest : public ::testing::Test {
 protected:
  PlayTest() {
    folder.Data(".vrb", {"NORTE", "LESTE", "SUL", "OESTE", "PEGUE:PEGAR", "EXAMINE", "QUEBRE"});
    folder.Data(".plr", {"ESPADA", "ESCUDO:BROQUEL", "PEDRA", W("MAÇÃ")});
    folder.Data(".msg", {"mensagens", W("Não entendi."), W("Não vejo isso."), W("Não há saída.")});
    std::vector<std::string> objects;
    for (const auto& r : {Record("ESPADA", W("a espada de aço"), "sala", "....................", "espada.bmp"),
                          Record("ESCUDO:BROQUEL", "o escudo", "jog1", "X...................", "escudo.bmp"),
                          Record(W("MAÇÃ"), W("a maçã"), "sala", "....................", "maca.bmp")})
      objects.insert(objects.end(), r.begin(), r.end());
    folder.Data(".obj", objects);
    folder.WriteRaw("espada.bmp", SolidBmp(qRgb(200, 200, 210)));
    folder.WriteRaw("escudo.bmp", SolidBmp(qRgb(120, 60, 0)));
    folder.WriteRaw("maca.bmp", SolidBmp(qRgb(220, 0, 0)));

    folder.Script("inicio", {"irpara sala"});
    folder.Script("sala", {"inc 70", W("msg= Você está na sala."), "sgt= 1,Olhar em volta",
                           "sgt# 1,olhar.scpt", "sgt= 2,Quebrar tudo", "sgt# 2,quebra", "fim"});
    folder.Script("olhar", {"msg= Uma sala de pedra."});
    folder.Script("quebra", {"reg 71,1", "div 71,0", "reg 72,1"});
    // PEGUE ESPADA and PEGUE MAÇÃ: verb 5 with nouns 1 and 4.
    folder.Script("05001000", {"pegue ESPADA", "objs loc", "objs jog", W("msg= Você pegou a espada.")});
    folder.Script("05004000", {W("pegue MAÇÃ"), "objs loc", "objs jog", W("msg= Você pegou a maçã.")});
  }

  ToolResult Play(const std::string& input, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"play", folder.Dir().string(), "--base", folder.Base()};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunTool(args, input);
  }

  // The JSON objects of a --json run, one per output line.
  static std::vector<Json> Steps(const ToolResult& r) {
    std::vector<Json> steps;
    std::istringstream lines(r.out);
    std::string line;
    while (std::getline(lines, line)) {
      try {
        steps.push_back(Json::Parse(line));
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what() << " in: " << line;
      }
    }
    return steps;
  }

  static std::vector<std::string> Strings(const Json& array) {
    std::vector<std::string> out;
    for (const Json& item : array.items) out.push_back(item.string);
    return out;
  }

  GameFolder folder;
};

}  // namespace mvx::test
