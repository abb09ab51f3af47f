// Text crossing the boundary between the game's Windows-1252 bytes and UTF-8 (widgets, JSON,
// terminals): arbitrary bytes read both ways.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/cp1252.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // Every game byte survives a trip through UTF-8, undefined ones included.
  const std::string utf8 = mvx::Cp1252ToUtf8(bytes);
  Check(utf8.size() >= bytes.size() && utf8.size() <= 3 * bytes.size());
  Check(mvx::Utf8ToCp1252(utf8) == bytes);

  // Outside text (possibly malformed UTF-8) gives at most one byte per input byte, and what it
  // gives is stable under another trip.
  const std::string game = mvx::Utf8ToCp1252(bytes);
  Check(game.size() <= bytes.size());
  Check(mvx::Utf8ToCp1252(mvx::Cp1252ToUtf8(game)) == game);
  return 0;
}
