/*
 * Decides whether a script or game file can be read from the game folder, fetching it from the
 * content server when the fetch settings call for it. Available applies one flag pair and may call
 * DownloadFile, which holds the game busy through TransferScope and reports progress through
 * TransferIndicators while the HTTP client holds the thread.
 */
#include "online/content_fetch.h"

#include "game/game.h"
#include "game/game_state.h"
#include "online/content_names.h"
#include "online/transfer_indicators.h"
#include "platform/files.h"
#include "platform/http_client.h"

namespace mvx {

namespace {

// Local only: the folder copy decides. From web: a fresh download is needed, and a failed one
// answers false even with a copy present. Otherwise the copy wins and a download is tried only
// without one.
bool Available(Game& game, const std::string& name, bool localOnly, bool fromWeb) {
  const bool present = game.GetFiles().Exists(game.Folder() + name);
  if (localOnly) return present;
  if (fromWeb) return !game.Content.Url.empty() && DownloadFile(game, name);
  if (present) return true;
  return !game.Content.Url.empty() && DownloadFile(game, name);
}

void PaintLed(Game& game, LedColour colour) {
  game.MutableView().Led = colour;
  game.ViewChanged(ViewPart::Transfer);
}

// Holds the game busy for one transfer, and puts the light back however the transfer ends.
class TransferScope {
 public:
  explicit TransferScope(Game& game) : game_(game) {
    // A second DownloadFile reached while events run during this transfer finds the flag set and
    // is refused.
    game_.SetTransferBusy(true);
    PaintLed(game_, LedColour::Aqua);
  }
  ~TransferScope() {
    PaintLed(game_, LedColour::Maroon);
    game_.SetTransferBusy(false);
  }
  TransferScope(const TransferScope&) = delete;
  TransferScope& operator=(const TransferScope&) = delete;

 private:
  Game& game_;
};

}  // namespace

bool ScriptAvailable(Game& game, const std::string& name) {
  const ContentSettings& c = game.Content;
  return Available(game, name + ScriptExtension, c.ScriptsLocalOnly, c.ScriptsFromWeb);
}

bool FileAvailable(Game& game, const std::string& name) {
  const ContentSettings& c = game.Content;
  return Available(game, name, c.FilesLocalOnly, c.FilesFromWeb);
}

bool DownloadFile(Game& game, const std::string& name) {
  const std::string& base = game.Content.Url;
  if (base.empty() || !IsSafeContentName(name)) return false;
  HttpClient* http = game.GetHost().http;
  if (!http || game.TransferBusy()) return false;

  TransferScope scope(game);
  HttpRequest request;
  request.url = ContentUrl(base, name);
  request.basicAuth = true;
  request.user = game.Login;
  request.password = game.Senha;
  game.ProcessPendingEvents();

  TransferIndicators indicators(game);
  HttpResponse response = http->Get(request, &indicators);
  if (!response.ok) return false;
  // Only an ok response reaches the folder, and Write's own result becomes the answer.
  return game.GetFiles().Write(game.Folder() + name, response.body);
}

}  // namespace mvx
