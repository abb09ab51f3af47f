// Screen composition: how the composed picture (BackBuffer) reaches the visible screen (Tela)
// in the three screen modes, the hud drawn over it, and the one primitive that draws pictures
// over the back buffer with clFuchsia as the transparent colour.
#pragma once

#include "screen/bitmap.h"
#include "screen/quepefeitos.h"

namespace mvx {

class Game;

// The screen state of the game window. HudOn and the recorded hud name are game state
// (GameState::HudOn, GameState::HudPicture), as "restart" clears the one and the editor asks for
// the other.
struct ScreenState {
  int Mode = 0;  // ScreenMode: 0 fixed, 1 panorama, 2 wrapping panorama
  int ViewX = 0;
  int ViewY = 0;
  bool HudRestore = false;
  int HudX = 0;
  int HudY = 0;
  // Where modes 1 and 2 assemble the visible part; empty in mode 0.
  Bitmap ViewBuffer;
};

// Draws the rectangle (srcX, srcY, srcW, srcH) of source onto target scaled to destW x destH at
// (destX, destY), nearest neighbour, keeping every target pixel whose source pixel is clFuchsia.
// Source pixels outside the source picture are transparent too; nothing is drawn for empty or
// negative sizes.
void DrawTransparent(Bitmap& target, const Bitmap& source, int destX, int destY, int srcX,
                     int srcY, int srcW, int srcH, int destW, int destH);

// Copies the rectangle (srcX, srcY, w, h) of source to (destX, destY) of target. Target pixels
// whose source lies outside the source picture turn black; the rest of target is left.
void CopyRectOrBlack(Bitmap& target, int destX, int destY, const Bitmap& source, int srcX,
                     int srcY, int w, int h);
// The same copy clipped to both pictures: target pixels without a source are left.
void CopyRect(Bitmap& target, int destX, int destY, const Bitmap& source, int srcX, int srcY,
              int w, int h);

// "telmod": the view goes back to (0, 0); a mode other than 0, 1 or 2 changes nothing else.
// Entering a panorama mode makes the ViewBuffer, leaving it releases the buffer.
void SetScreenMode(Game& game, int mode);
void ResetView(Game& game);

// Copies the composed picture to Tela by the screen mode (the hud in mode 0) and shows it
// before returning.
void RefreshScreen(Game& game);

// BackBuffer drawn onto Tela at (0, 0) at its own size whatever the mode, and shown.
void ShowBackBuffer(Game& game);

// The step hooks of the transitions on the game's screen: each step is shown at once, then
// pending events run once, then the game waits register 39 ms (20 when it holds 0).
class ScreenEffectSteps : public EffectSteps {
 public:
  explicit ScreenEffectSteps(Game& game) : game_(game) {}
  void ShowBackBuffer() override;
  void Refresh() override;
  void StepDelay() override;

 private:
  Game& game_;
};

}  // namespace mvx
