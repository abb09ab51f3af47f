// The functions that run mvx's subcommands, one source file each.
#pragma once

#include "arguments.h"
#include "subcommand.h"

namespace mvx::tool {

int RunEncode(const Subcommand& self, const Arguments& args);
int RunDecode(const Subcommand& self, const Arguments& args);
int RunInfo(const Subcommand& self, const Arguments& args);
int RunGame(const Subcommand& self, const Arguments& args);
int RunPlay(const Subcommand& self, const Arguments& args);
int RunCp1252(const Subcommand& self, const Arguments& args);
int RunServe(const Subcommand& self, const Arguments& args);

}  // namespace mvx::tool
