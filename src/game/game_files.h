// The game folder, the base name and the data files that share it: the settings file and the
// five word lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mvx {

class Files;

struct GamePaths {
  std::string folder;    // with a trailing separator
  std::string baseName;  // the executable's name less a trailing ".exe"
};

// Folder and base name from the running executable's path.
GamePaths PathsFromExecutable(std::string_view executablePath);
// Folder and base name for a game folder given directly (the mvx tool, tests).
GamePaths PathsFromFolder(std::string_view folder, std::string_view baseName);

// Reads a text file as lines (CR LF, LF or CR). False when it cannot be read.
bool ReadLines(Files& files, const std::string& path, std::vector<std::string>& lines);
bool WriteLines(Files& files, const std::string& path, const std::vector<std::string>& lines);

// What the settings file gives: only the lines it has count.
struct SettingsRead {
  bool exists = false;
  bool hasStartScript = false;  // line 3
  std::string startScript;
  bool hasLogin = false;        // line 5
  std::string login;
  bool hasPasswordLine = false; // line 6
  std::string passwordLine;
};
SettingsRead ReadSettings(Files& files, const std::string& path);

// Rewrites an existing settings file with the login on line 5 and an empty line 6, every other
// line unchanged; a file shorter than seven lines is padded with empty lines first. Does nothing
// (and answers false) when the file does not exist.
bool RewriteSettings(Files& files, const std::string& path, const std::string& login);

}  // namespace mvx
