/*
 * Turns an executable path or a given folder into the folder and base name that the data files are
 * named from, and reads and rewrites the settings file as lines through the host's Files.
 * ReadSettings and RewriteSettings both go through ReadLines, so both split lines the same way,
 * and the rewrite keeps every line it does not touch.
 */
#include "game/game_files.h"

#include "game/text_lines.h"
#include "platform/files.h"

namespace mvx {

GamePaths PathsFromExecutable(std::string_view executablePath) {
  GamePaths p;
  // "/games/aventura.exe" gives folder "/games/" and base name "aventura"; a path with no slash
  // gives folder "./" and the whole path as the file name.
  std::size_t slash = executablePath.find_last_of('/');
  std::string_view file = executablePath;
  if (slash == std::string_view::npos) {
    p.folder = "./";
  } else {
    p.folder = std::string(executablePath.substr(0, slash + 1));
    file = executablePath.substr(slash + 1);
  }
  // Only a lower-case ".exe" is removed, and only when a name is left before it.
  if (file.size() > 4 && file.substr(file.size() - 4) == ".exe") file.remove_suffix(4);
  p.baseName = std::string(file);
  return p;
}

GamePaths PathsFromFolder(std::string_view folder, std::string_view baseName) {
  GamePaths p;
  p.folder = std::string(folder);
  if (p.folder.empty()) p.folder = "./";
  // Runs after the empty check, so back() always has a character to read.
  if (p.folder.back() != '/') p.folder += '/';
  p.baseName = std::string(baseName);
  return p;
}

bool ReadLines(Files& files, const std::string& path, std::vector<std::string>& lines) {
  std::string bytes;
  if (!files.Read(path, bytes)) return false;
  lines = SplitLines(bytes);
  return true;
}

bool WriteLines(Files& files, const std::string& path, const std::vector<std::string>& lines) {
  return files.Write(path, JoinLines(lines));
}

SettingsRead ReadSettings(Files& files, const std::string& path) {
  SettingsRead s;
  std::vector<std::string> lines;
  if (!files.Exists(path) || !ReadLines(files, path, lines)) return s;
  s.exists = true;
  if (lines.size() > 3) {
    s.hasStartScript = true;
    s.startScript = lines[3];
  }
  if (lines.size() > 5) {
    s.hasLogin = true;
    s.login = lines[5];
  }
  if (lines.size() > 6) {
    s.hasPasswordLine = true;
    s.passwordLine = lines[6];
  }
  return s;
}

bool RewriteSettings(Files& files, const std::string& path, const std::string& login) {
  std::vector<std::string> lines;
  if (!files.Exists(path) || !ReadLines(files, path, lines)) return false;
  if (lines.size() < 7) lines.resize(7);
  lines[5] = login;
  lines[6].clear();
  return WriteLines(files, path, lines);
}

}  // namespace mvx
