// Every read of a script or game file asks here first: is the file in the game folder now, as a
// local copy or a fresh download from the content server, according to the fetch settings?
#pragma once

#include <string>

namespace mvx {

class Game;

// `name` without the script extension.
bool ScriptAvailable(Game& game, const std::string& name);
// `name` relative to the game folder, with its extension.
bool FileAvailable(Game& game, const std::string& name);
// Fetches base URL + name into the game folder. The body is received whole into memory and
// only then replaces the file, so a refused, failed or cut transfer leaves any copy as it was.
bool DownloadFile(Game& game, const std::string& name);

}  // namespace mvx
