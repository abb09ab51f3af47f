// The archive library zipdll, loaded at program start by its file name and bound by the names of
// its nine entry points; serves the core as its ArchiveLibrary.
#pragma once

#include <string>

#include "platform/archive_library.h"

namespace mvx {

// What start-up and shut-down tell the player (UTF-8, for the window system and the terminal).
inline constexpr const char* kZipdllLoadFailure = "Falha na inicialização da biblioteca zipdll.dll";
inline constexpr const char* kZipdllReleaseFailure = "Erro ao tentar finalizar biblioteca zipdll.dll";

class ZipdllLibrary : public ArchiveLibrary {
 public:
  static constexpr const char* kFileName = "libzipdll.so";

  ZipdllLibrary() = default;
  ~ZipdllLibrary() override;
  ZipdllLibrary(const ZipdllLibrary&) = delete;
  ZipdllLibrary& operator=(const ZipdllLibrary&) = delete;

  // Through the platform's library search first, then from the folder given (the executable's).
  // A missing entry point is not reported; calling it fails.
  bool Load(const std::string& fallbackFolder);
  bool Loaded() const { return handle_ != nullptr; }
  // Releases the library and clears the bindings; false when releasing failed.
  bool Release();

  void Open(const std::string& archivePath) override;
  std::string List() override;
  bool ReadEntry(const std::string& entry, std::string& bytes) override;
  void Close() override;

 private:
  struct Bindings;
  void* handle_ = nullptr;
  Bindings* bound_ = nullptr;
};

// The folder of the running executable, ending in "/"; empty when it cannot be found.
std::string ExecutableFolder();

// Loads the library as the programs do at start; on failure writes kZipdllLoadFailure to the
// standard error and answers false.
bool LoadZipdllOrReport(ZipdllLibrary& library);

}  // namespace mvx
