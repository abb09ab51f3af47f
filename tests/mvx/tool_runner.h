// Runs the real mvx binary with arguments and standard input, and collects its exit code and
// both output streams (through files in a temporary folder; no shell involved).
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "support/game_folder.h"

extern char** environ;

namespace mvx::test {

struct ToolResult {
  int exitCode = -1;  // -1 when the tool did not exit normally (a crash)
  std::string out;
  std::string err;
};

inline ToolResult RunTool(const std::vector<std::string>& args, const std::string& input = {}) {
  GameFolder io("io");
  io.WriteRaw("stdin", input);
  const std::string in = io.Path("stdin"), out = io.Path("stdout"), err = io.Path("stderr");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

  std::string tool = MVX_TOOL_PATH;
  std::vector<char*> argv{tool.data()};
  std::vector<std::string> copies(args);
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);

  ToolResult r;
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    r.err = "posix_spawn failed";
    return r;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
  r.out = io.ReadRaw("stdout");
  r.err = io.ReadRaw("stderr");
  return r;
}

}  // namespace mvx::test
