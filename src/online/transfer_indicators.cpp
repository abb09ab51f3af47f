/*
 * Maps the HTTP client's progress calls onto the view: the bar G1 follows the bytes, and the light
 * turns lime at the start, red on each chunk and maroon at the end. The status caption shows the
 * download text until End clears it.
 */
#include "online/transfer_indicators.h"

#include "game/cp1252.h"
#include "game/game.h"

namespace mvx {

void TransferIndicators::Begin(std::int64_t expectedBytes) {
  ViewState& v = game_.MutableView();
  // The expected size becomes the bar's range.
  v.G1Max = expectedBytes;
  v.G1Position = 0;
  v.Led = LedColour::Lime;
  game_.ViewChanged(ViewPart::Transfer);
}

void TransferIndicators::Data(std::int64_t bytesSoFar) {
  ViewState& v = game_.MutableView();
  v.G1Position = bytesSoFar;
  v.Led = LedColour::Red;
  game_.ViewChanged(ViewPart::Transfer);
  SetStatus(std::string("Baixando..."_w));
}

void TransferIndicators::End() {
  ViewState& v = game_.MutableView();
  v.G1Position = 0;
  v.Led = LedColour::Maroon;
  game_.ViewChanged(ViewPart::Transfer);
  SetStatus(std::string());
}

void TransferIndicators::Waiting() { game_.ProcessPendingEvents(); }

void TransferIndicators::SetStatus(const std::string& caption) {
  // Every chunk sets the caption; repainting an unchanged one would only cost time.
  ViewState& v = game_.MutableView();
  if (v.Status == caption) return;
  v.Status = caption;
  game_.ViewChanged(ViewPart::Status);
}

}  // namespace mvx
