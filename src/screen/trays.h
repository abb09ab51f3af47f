// The object trays ObjLoc and ObjJog: one row of 40 x 40 cells showing the objects lying here
// and the objects the player carries.
#pragma once

namespace mvx {

class Game;

// Redraw a tray and its slot table from the object list; an empty object list leaves the tray
// as it was. The view is told (ViewPart::Trays).
void DrawLocationTray(Game& game);
void DrawPlayerTray(Game& game);

}  // namespace mvx
