#include "screen/trays.h"

#include "game/game.h"

namespace mvx {

// Placeholders until the trays land.
void DrawLocationTray(Game& game) { game.ViewChanged(ViewPart::Trays); }
void DrawPlayerTray(Game& game) { game.ViewChanged(ViewPart::Trays); }

}  // namespace mvx
