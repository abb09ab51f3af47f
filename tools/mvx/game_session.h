// A game of a folder built as the game window builds it, on the headless host with the real
// HTTP client, picture codec, text renderer and archive library: what mvx run and mvx play drive.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "arguments.h"
#include "game/game.h"
#include "platform/archive/zipdll_library.h"
#include "platform/curl/curl_http_client.h"
#include "platform/headless/headless_host.h"
#include "platform/images/qt_image_codec.h"
#include "platform/text/qt_text_renderer.h"

namespace mvx::tool {

// The game folder and where its scripts and files come from, as the options say (--base,
// --url, --login, --password, --scripts, --files and the two time-outs).
struct SessionOptions {
  std::string folder;
  std::string base;
  std::optional<std::string> url;
  std::optional<std::string> login;     // Windows-1252, as the player would have typed it
  std::optional<std::string> password;  // Windows-1252
  FetchMode scripts = FetchMode::LocalOnly;
  FetchMode files = FetchMode::LocalOnly;
  HttpTimeouts timeouts;
};

// Reads the folder operand and the session options. Answers an error text for bad arguments,
// or empty when they are good.
std::string ParseSessionOptions(const Arguments& args, SessionOptions& out);

class GameSession {
 public:
  explicit GameSession(SessionOptions options);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Loads the archive library (reporting on stderr when it cannot, as the game stops at start),
  // then creates the game and activates it, which runs the start script. Answers false when
  // the game could not start.
  bool Start();

  // Up to n ticks of a timer, each only while the timer is on, as the window's timer would
  // fire; the virtual clock advances by the timer's interval before each tick.
  void TickTimer1(std::int64_t n);
  void TickTimer2(std::int64_t n);

  Game& GetGame() { return *game_; }
  HeadlessHost& Host() { return host_; }

 private:
  // The login fields as given win over the settings file's.
  void TypeLogin();

  SessionOptions options_;
  ZipdllLibrary zipdll_;
  QtImageCodec images_;
  QtTextRenderer text_;
  CurlHttpClient http_;
  HeadlessHost host_;
  std::unique_ptr<Game> game_;
};

}  // namespace mvx::tool
