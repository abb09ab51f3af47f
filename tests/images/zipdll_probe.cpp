// Start-up of a program that needs the archive library, as the game and the mvx tool do it:
// exits 1 with the start-up message when the library cannot be loaded.
#include <cstdio>

#include "platform/archive/zipdll_library.h"

int main() {
  mvx::ZipdllLibrary library;
  if (!mvx::LoadZipdllOrReport(library)) return 1;
  std::puts("ok");
  if (!library.Release()) {
    std::fprintf(stderr, "%s\n", mvx::kZipdllReleaseFailure);
    return 2;
  }
  return 0;
}
