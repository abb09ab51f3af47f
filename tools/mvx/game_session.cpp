#include "game_session.h"

#include <filesystem>
#include <utility>

#include "game/cp1252.h"

namespace mvx::tool {

namespace {

std::optional<FetchMode> ParseMode(const std::string& text) {
  if (text == "local") return FetchMode::LocalOnly;
  if (text == "web") return FetchMode::FromWeb;
  if (text == "auto") return FetchMode::Auto;
  return std::nullopt;
}

// The folder's own name, the base name the game executable in it would have.
std::string FolderName(const std::string& folder) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::canonical(folder, ec);
  return ec ? std::string() : p.filename().string();
}

constexpr std::int64_t kTimer1IntervalMs = 1000;

}  // namespace

std::string ParseSessionOptions(const Arguments& args, SessionOptions& out) {
  out.folder = args.Operand(0);
  std::error_code ec;
  if (!std::filesystem::is_directory(out.folder, ec)) return "não é uma pasta: " + out.folder;
  out.base = args.Value("--base").value_or(FolderName(out.folder));
  if (out.base.empty()) return "não sei o nome base do jogo; use --base";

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
  if (const auto v = args.Value("--login")) out.login = Utf8ToCp1252(*v);
  if (const auto v = args.Value("--password")) out.password = Utf8ToCp1252(*v);
  return {};
}

GameSession::GameSession(SessionOptions options) : options_(std::move(options)) {
  host_.images = &images_;
  host_.archives = &zipdll_;
  host_.text = &text_;
  http_.timeouts = options_.timeouts;
  host_.http = &http_;
}

void GameSession::TypeLogin() {
  if (options_.login) game_->Login = *options_.login;
  if (options_.password) game_->Senha = *options_.password;
}

bool GameSession::Start() {
  // As the game does at start: no archive library, no game.
  if (!LoadZipdllOrReport(zipdll_)) return false;
  game_ = std::make_unique<Game>(host_.AsHost(), PathsFromFolder(options_.folder, options_.base));
  Game& game = *game_;
  if (options_.url) game.Content.Url = *options_.url;
  game.Content.SetScripts(options_.scripts);
  game.Content.SetFiles(options_.files);
  // Nothing else is pending without a window; a pump only lets virtual time pass, so that a
  // wait on the clock that lets events run comes to its end. The login is put in whenever
  // events may run, which is after the settings file was read and before anything is fetched.
  host_.events.onPump = [this] {
    host_.events.now += 1;
    TypeLogin();
  };
  TypeLogin();
  game.Create();
  TypeLogin();
  game.OnActivate();
  return true;
}

void GameSession::TickTimer1(std::int64_t n) {
  for (std::int64_t i = 0; i < n && game_->Timer1On(); ++i) {
    host_.events.now += kTimer1IntervalMs;
    game_->OnTimer1();
  }
}

void GameSession::TickTimer2(std::int64_t n) {
  for (std::int64_t i = 0; i < n && game_->Timer2On(); ++i) {
    host_.events.now += game_->Timer2Interval();
    game_->OnTimer2();
  }
}

}  // namespace mvx::tool
