/*
 * Loads game pictures by name into a bitmap, choosing loaders by the texts .jpg, .bmp, .zip and
 * .img found anywhere in the name. Decoding goes through the host's image codec. A zip name uses
 * the BMP beside it, extracting the archive into the game folder when that BMP is missing, and an
 * .img file is unscrambled into a temporary JPEG first. Every path is the game folder followed by
 * the name.
 */
#include "screen/image_sources.h"

#include <exception>

#include "build_keys.h"
#include "game/game.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "screen/extract_archive.h"
#include "screen/surfaces.h"

namespace mvx {

namespace {

enum class Kind { Jpeg, Bmp };

bool Decode(Game& game, Kind kind, const std::string& path, Bitmap& target) {
  ImageCodec* codec = game.GetHost().images;
  // Without a codec on the host every decode counts as failed, so the raising callers report the
  // picture unreadable.
  if (!codec) return false;
  return kind == Kind::Jpeg ? codec->DecodeJpeg(path, target) : codec->DecodeBmp(path, target);
}

[[noreturn]] void Unreadable(const std::string& name) {
  throw ScriptError(std::string("Não foi possível ler a imagem "_w) + name);
}

void DecodeOrRaise(Game& game, Kind kind, const std::string& path, const std::string& name,
                   Bitmap& target) {
  if (!Decode(game, kind, path, target)) Unreadable(name);
}

bool LoadFromArchive(Game& game, Bitmap& target, const std::string& name) {
  // The last three characters are swapped for "bmp": "fundo.zip" looks for "fundo.bmp".
  const std::string bmpName = name.substr(0, name.size() - 3) + "bmp";
  const std::string bmpPath = game.Folder() + bmpName;
  // An already extracted BMP is decoded without opening the archive again.
  if (game.GetFiles().Exists(bmpPath)) {
    DecodeOrRaise(game, Kind::Bmp, bmpPath, bmpName, target);
    return true;
  }
  // Whatever goes wrong with the archive leaves the picture unloaded and the game undisturbed.
  try {
    ExtractArchive(game.GetHost().archives, game.GetFiles(), game.Folder() + name, game.Folder());
    // A failed decode after extraction returns false rather than raising.
    return Decode(game, Kind::Bmp, bmpPath, target);
  } catch (const std::exception&) {
    return false;
  }
}

void LoadScrambled(Game& game, Bitmap& target, const std::string& name) {
  std::string bytes;
  if (!game.GetFiles().Read(game.Folder() + name, bytes)) Unreadable(name);
  // Each byte is XORed with the build's image key before decoding.
  for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) ^ build::kImageKey);
  // The codec reads from a path, so the plain bytes go to tmp.jpg in the game folder, overwritten
  // on every load.
  const std::string plain = game.Folder() + "tmp.jpg";
  if (!game.GetFiles().Write(plain, bytes))
    throw ScriptError(std::string("Não foi possível gravar "_w) + plain);
  DecodeOrRaise(game, Kind::Jpeg, plain, name, target);
}

// The four tests are independent: a name holding two of the texts is loaded twice.
bool LoadAvailable(Game& game, Bitmap& target, const std::string& name) {
  bool loaded = false;
  if (name.find(".jpg") != std::string::npos) {
    DecodeOrRaise(game, Kind::Jpeg, game.Folder() + name, name, target);
    loaded = true;
  }
  if (name.find(".bmp") != std::string::npos) {
    DecodeOrRaise(game, Kind::Bmp, game.Folder() + name, name, target);
    loaded = true;
  }
  // Archive failures only leave loaded as it was.
  if (name.find(".zip") != std::string::npos && LoadFromArchive(game, target, name)) loaded = true;
  if (name.find(".img") != std::string::npos) {
    LoadScrambled(game, target, name);
    loaded = true;
  }
  return loaded;
}

}  // namespace

bool LoadImage(Game& game, Bitmap& target, const std::string& name) {
  if (!game.FileAvailable(name)) return false;
  return LoadAvailable(game, target, name);
}

bool LoadScreenImage(Game& game, const std::string& name) {
  if (!game.FileAvailable(name)) return false;
  // Stored even when no kind is recognised in the name and false is returned.
  game.State().ScreenPicture = name;
  return LoadAvailable(game, game.GetSurfaces().BackBuffer, name);
}

}  // namespace mvx
