// A game folder in a fresh temporary directory, filled through the same writers the editor
// uses, and a game built on it with the headless host.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/script_file.h"
#include "game/text_lines.h"
#include "platform/headless/headless_host.h"

namespace mvx::test {

class GameFolder {
 public:
  explicit GameFolder(std::string base = "jogo") : base_(std::move(base)) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "mvx-test-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    char* made = ::mkdtemp(buf.data());
    dir_ = made ? std::filesystem::path(made) : std::filesystem::path(tmpl);
  }
  ~GameFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }
  const std::string& Base() const { return base_; }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Writes raw bytes.
  void WriteRaw(const std::string& name, const std::string& bytes) const {
    DiskFiles().Write(Path(name), bytes);
  }
  std::string ReadRaw(const std::string& name) const {
    std::string bytes;
    DiskFiles().Read(Path(name), bytes);
    return bytes;
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
  // A script file `name`.scpt holding these lines (Windows-1252 text).
  void Script(const std::string& name, const std::vector<std::string>& lines) const {
    WriteRaw(name + ".scpt", EncodeScript(lines));
  }
  // A data file of the game, e.g. Data(".vrb", {...}).
  void Data(const std::string& extension, const std::vector<std::string>& lines) const {
    WriteRaw(base_ + extension, JoinLines(lines));
  }

 private:
  std::string base_;
  std::filesystem::path dir_;
};

// A game on a GameFolder with the headless host, created (not yet activated).
struct TestGame {
  explicit TestGame(const GameFolder& folder)
      : game(std::make_unique<Game>(host.AsHost(),
                                    PathsFromFolder(folder.Dir().string(), folder.Base()))) {
    game->Create();
  }
  HeadlessHost host;
  std::unique_ptr<Game> game;
};

}  // namespace mvx::test
