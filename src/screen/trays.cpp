#include "screen/trays.h"

#include "game/game.h"
#include "game/world.h"
#include "screen/image_sources.h"

namespace mvx {

namespace {

constexpr int kCell = 40;

// Opaque nearest-neighbour copy of the whole picture into a cell: the picture's clFuchsia
// pixels stay clFuchsia and so show the skin through the tray.
void DrawCell(Bitmap& tray, const Bitmap& picture, int cellX, int cellY) {
  for (int y = 0; y < kCell && cellY + y < tray.Height(); ++y) {
    const int sy = y * picture.Height() / kCell;
    for (int x = 0; x < kCell && cellX + x < tray.Width(); ++x)
      tray.SetPixel(cellX + x, cellY + y, picture.Pixel(x * picture.Width() / kCell, sy));
  }
}

// A picture that cannot be loaded keeps its object out of the tray, without a failure shown.
bool LoadTrayPicture(Game& game, Bitmap& picture, const std::string& name) {
  try {
    return LoadImage(game, picture, name) && !picture.Empty();
  } catch (const ScriptError&) {
    return false;
  }
}

void DrawTray(Game& game, Bitmap& shown, std::array<std::int32_t, 12>& slots, bool carried) {
  GameState& s = game.State();
  if (s.ObjectList.empty()) return;

  const int width = shown.Empty() ? 200 : shown.Width();
  const int height = shown.Empty() ? 40 : shown.Height();
  Bitmap tray(width, height);
  tray.Fill(kFuchsia);
  slots.fill(0);

  const std::string& place = carried ? s.PlayerName : s.CurrentLocation;
  const int records = s.RecordCount();
  Bitmap picture;
  int x = 0, y = 0, count = 0;
  for (int j = 0; j < records; ++j) {
    const bool here = carried ? s.ObjectFlag(j, 1) : s.ObjectFlagClear(j, 1);
    if (!here || s.ObjectField(j, kObjPlace) != place || !s.ObjectFlagClear(j, 8))
      continue;
    const std::string name(s.ObjectField(j, kObjPicture));
    if (name.empty() || !LoadTrayPicture(game, picture, name)) continue;
    DrawCell(tray, picture, x, y);
    slots[static_cast<std::size_t>(count)] = j + 1;
    if (++count > 11) break;
    x += kCell;
    if (x >= width) {
      y += kCell;
      if (y >= height) break;
      x = 0;
    }
  }

  shown = std::move(tray);
  game.ViewChanged(ViewPart::Trays);
}

}  // namespace

void DrawLocationTray(Game& game) {
  DrawTray(game, game.MutableView().ObjLoc, game.State().LocationTraySlots, false);
}

void DrawPlayerTray(Game& game) {
  DrawTray(game, game.MutableView().ObjJog, game.State().PlayerTraySlots, true);
}

}  // namespace mvx
