// A game folder, a content server on 127.0.0.1 serving a second folder (the site) behind basic
// authentication, and a game on the headless host with the curl client pointed at it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content_server.h"
#include "game/game.h"
#include "platform/curl/curl_http_client.h"
#include "support/game_folder.h"

namespace mvx::test {

inline constexpr const char* kLogin = "joao";
inline constexpr const char* kPassword = "s3gr3do";

class OnlineTest : public ::testing::Test {
 public:
  OnlineTest() : site("site"), server(Options(site)) {}

  void SetUp() override {
    ASSERT_TRUE(server.Start());
    // Short enough that a stalled transfer ends soon; the tests never time anything.
    http.timeouts.connectMs = 5000;
    http.timeouts.stallMs = 300;
    host.http = &http;
    game = std::make_unique<Game>(host.AsHost(),
                                  PathsFromFolder(folder.Dir().string(), folder.Base()));
    game->Content.Url = server.BaseUrl();
    game->Login = kLogin;
    game->Senha = kPassword;
  }
  void TearDown() override { server.Stop(); }

  Game& G() { return *game; }
  const std::vector<HeadlessView::IndicatorFrame>& Frames() const { return host.view.indicators; }

  GameFolder folder;
  GameFolder site;
  content::ContentServer server;
  CurlHttpClient http;
  HeadlessHost host;
  std::unique_ptr<Game> game;

 private:
  static content::ServerOptions Options(const GameFolder& site) {
    content::ServerOptions o;
    o.root = site.Dir().string();
    o.login = kLogin;
    o.password = kPassword;
    return o;
  }
};

}  // namespace mvx::test
