// The HTTP client's progress notifications shown on the game window: the light Led, the bar G1
// and the status caption Stk, each repainted at once since the transfer holds the thread.
#pragma once

#include "platform/http_client.h"

namespace mvx {

class Game;

class TransferIndicators : public TransferProgress {
 public:
  explicit TransferIndicators(Game& game) : game_(game) {}

  void Begin(std::int64_t expectedBytes) override;
  void Data(std::int64_t bytesSoFar) override;
  void End() override;
  // Lets the host's events run, so that the stop button can be pressed; the game itself drops
  // every event while it is busy with the transfer.
  void Waiting() override;

 private:
  void SetStatus(const std::string& caption);

  Game& game_;
};

}  // namespace mvx
