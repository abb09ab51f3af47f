// mvx run: builds the game of a folder exactly as the game window does, with the headless
// host, lets its timers tick, and prints the resulting state as one JSON object.
#include <QImage>
#include <QString>
#include <filesystem>
#include <iostream>
#include <optional>
#include <utility>

#include "commands.h"
#include "game/game.h"
#include "json_writer.h"
#include "platform/archive/zipdll_library.h"
#include "platform/curl/curl_http_client.h"
#include "platform/headless/headless_host.h"
#include "platform/images/qt_image_codec.h"
#include "platform/text/qt_text_renderer.h"
#include "plain_io.h"

namespace mvx::tool {

namespace {

void WriteState(JsonWriter& j, const Game& game, const HeadlessView& view) {
  const GameState& s = game.State();
  j.BeginObject();

  j.Key("registers");
  j.BeginObject();
  for (int i = 0; i <= RegisterCount; ++i) {
    if (s.Registers[i] == 0) continue;
    j.Key(std::to_string(i));
    j.Int(s.Registers[i]);
  }
  j.EndObject();

  j.Key("names");
  j.BeginObject();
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
  for (const std::string& e : view.errors) j.GameText(e);
  j.EndArray();

  j.EndObject();
}

std::optional<FetchMode> ParseMode(const std::string& text) {
  if (text == "local") return FetchMode::LocalOnly;
  if (text == "web") return FetchMode::FromWeb;
  if (text == "auto") return FetchMode::Auto;
  return std::nullopt;
}

// Where the run's scripts and files come from, as the options say.
struct ContentOptions {
  std::optional<std::string> url;
  std::optional<std::string> login;
  std::optional<std::string> password;
  FetchMode scripts = FetchMode::LocalOnly;
  FetchMode files = FetchMode::LocalOnly;
  HttpTimeouts timeouts;
};

// Answers an error text, or empty when the options are good.
std::string ParseContentOptions(const Arguments& args, ContentOptions& out) {
  out.url = args.Value("--url");
  if (out.url) {
    // With a server named, the game window's own defaults.
    out.scripts = FetchMode::FromWeb;
    out.files = FetchMode::Auto;
    if (!out.url->empty() && out.url->back() != '/') return "--url deve terminar em \"/\"";
  }
  const std::pair<const char*, FetchMode*> modes[] = {{"--scripts", &out.scripts},
                                                      {"--files", &out.files}};
  for (const auto& [name, mode] : modes) {
    if (const auto v = args.Value(name)) {
      const auto m = ParseMode(*v);
      if (!m) return std::string(name) + " espera local, web ou auto: " + *v;
      *mode = *m;
    }
  }
  const std::pair<const char*, int*> times[] = {{"--connect-timeout", &out.timeouts.connectMs},
                                                {"--stall-timeout", &out.timeouts.stallMs}};
  for (const auto& [name, ms] : times) {
    if (const auto v = args.Value(name)) {
      const auto n = ParseCount(*v);
      if (!n || *n < 1 || *n > 3600000) return std::string(name) + " espera milissegundos: " + *v;
      *ms = static_cast<int>(*n);
    }
  }
  // The login fields hold Windows-1252, as the player would have typed them.
  if (const auto v = args.Value("--login")) out.login = Utf8ToCp1252(*v);
  if (const auto v = args.Value("--password")) out.password = Utf8ToCp1252(*v);
  return {};
}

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

// The folder's own name, the base name the game executable in it would have.
std::string FolderName(const std::string& folder) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::canonical(folder, ec);
  return ec ? std::string() : p.filename().string();
}

}  // namespace

int RunGame(const Subcommand& self, const Arguments& args) {
  const std::string folder = args.Operand(0);
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec))
    return BadArguments(self, "não é uma pasta: " + folder);

  std::int64_t ticks[2] = {0, 0};
  const char* tickOptions[2] = {"--ticks", "--ticks2"};
  for (int i = 0; i < 2; ++i) {
    if (const auto v = args.Value(tickOptions[i])) {
      const auto n = ParseCount(*v);
      if (!n) return BadArguments(self, std::string(tickOptions[i]) + " espera um número >= 0: " + *v);
      ticks[i] = *n;
    }
  }
  const std::string base = args.Value("--base").value_or(FolderName(folder));
  if (base.empty()) return BadArguments(self, "não sei o nome base do jogo; use --base");

  ContentOptions content;
  if (const std::string error = ParseContentOptions(args, content); !error.empty())
    return BadArguments(self, error);

  // As the game does at start: no archive library, no game.
  ZipdllLibrary zipdll;
  if (!LoadZipdllOrReport(zipdll)) return 1;
  QtImageCodec images;
  HeadlessHost host;
  host.images = &images;
  host.archives = &zipdll;
  QtTextRenderer text;
  host.text = &text;
  CurlHttpClient http;
  http.timeouts = content.timeouts;
  host.http = &http;
  Game game(host.AsHost(), PathsFromFolder(folder, base));
  if (content.url) game.Content.Url = *content.url;
  game.Content.SetScripts(content.scripts);
  game.Content.SetFiles(content.files);
  // The login fields as given win over the settings file's: they are put in whenever events
  // may run, which is after the file was read and before anything is fetched.
  auto typeLogin = [&content, &game] {
    if (content.login) game.Login = *content.login;
    if (content.password) game.Senha = *content.password;
  };
  // Nothing else is pending without a window; a pump only lets virtual time pass, so that a
  // wait on the clock that lets events run comes to its end.
  host.events.onPump = [&host, &typeLogin] {
    host.events.now += 1;
    typeLogin();
  };
  typeLogin();
  game.Create();
  typeLogin();
  game.OnActivate();
  for (std::int64_t i = 0; i < ticks[0] && game.Timer1On(); ++i) game.OnTimer1();
  for (std::int64_t i = 0; i < ticks[1] && game.Timer2On(); ++i) game.OnTimer2();

  if (const auto png = args.Value("--screen"); png && !WriteScreen(game.View().Tela, *png)) {
    std::cerr << "mvx " << self.name << ": não foi possível gravar " << *png << "\n";
    return 1;
  }

  JsonWriter json;
  WriteState(json, game, host.view);
  return WriteOutput(self.name, "", json.Text()) ? 0 : 1;
}

}  // namespace mvx::tool
