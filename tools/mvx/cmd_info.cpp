// mvx info: the keys built into this build, shared by game, editor and tools.
#include <cstdio>

#include "build_keys.h"
#include "commands.h"
#include "game/script_file.h"

namespace mvx::tool {

int RunInfo(const Subcommand&, const Arguments&) {
  std::printf("ScriptKey: ");
  for (std::uint8_t b : ScriptKey) std::printf("%02X", b);
  std::printf("\nImageKey: %02X\n", build::kImageKey);
  return 0;
}

}  // namespace mvx::tool
