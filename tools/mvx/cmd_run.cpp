// mvx run: builds the game of a folder exactly as the game window does, with the headless
// host, lets its timers tick, and prints the resulting state as one JSON object.
#include <QImage>
#include <QString>
#include <iostream>
#include <utility>

#include "commands.h"
#include "game_session.h"
#include "json_writer.h"
#include "plain_io.h"
#include "state_json.h"

namespace mvx::tool {

namespace {

// What the screen shows, as a PNG file.
bool WriteScreen(const Bitmap& tela, const std::string& path) {
  QImage image(tela.Width(), tela.Height(), QImage::Format_RGB32);
  for (int y = 0; y < tela.Height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < tela.Width(); ++x) {
      const Rgb c = tela.Pixel(x, y);
      row[x] = qRgb(c.r, c.g, c.b);
    }
  }
  return image.save(QString::fromStdString(path), "PNG");
}

}  // namespace

int RunGame(const Subcommand& self, const Arguments& args) {
  SessionOptions options;
  if (const std::string error = ParseSessionOptions(args, options); !error.empty())
    return BadArguments(self, error);
  std::int64_t ticks[2] = {0, 0};
  const char* tickOptions[2] = {"--ticks", "--ticks2"};
  for (int i = 0; i < 2; ++i) {
    if (const auto v = args.Value(tickOptions[i])) {
      const auto n = ParseCount(*v);
      if (!n) return BadArguments(self, std::string(tickOptions[i]) + " espera um número >= 0: " + *v);
      ticks[i] = *n;
    }
  }

  GameSession session(std::move(options));
  if (!session.Start()) return 1;
  session.TickTimer1(ticks[0]);
  session.TickTimer2(ticks[1]);
  const Game& game = session.GetGame();

  if (const auto png = args.Value("--screen"); png && !WriteScreen(game.View().Tela, *png)) {
    std::cerr << "mvx " << self.name << ": não foi possível gravar " << *png << "\n";
    return 1;
  }

  JsonWriter json;
  json.BeginObject();
  WriteStateMembers(json, game, session.Host().view.errors);
  json.EndObject();
  return WriteOutput(self.name, "", json.Text()) ? 0 : 1;
}

}  // namespace mvx::tool
