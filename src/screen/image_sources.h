// Loading any picture of the game by name: JPEG, BMP, an archive holding a BMP, or a
// scrambled JPEG (".img").
#pragma once

#include <string>

namespace mvx {

class Bitmap;
class Game;

// True when one of the four kinds was recognised in the name and loaded. False, with the target
// untouched, when the file is not available. A .jpg, .bmp or .img file that cannot be read or
// decoded raises ScriptError; failures while extracting an archive are swallowed.
bool LoadImage(Game& game, Bitmap& target, const std::string& name);

// LoadImage into the back buffer; the name becomes the screen picture as soon as the file is
// available, even if decoding then fails. Nothing is drawn.
bool LoadScreenImage(Game& game, const std::string& name);

}  // namespace mvx
