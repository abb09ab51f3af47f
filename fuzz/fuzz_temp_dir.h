// A private temporary folder for one fuzz process, made on first use and removed at exit.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace mvx::fuzz {

class TempDir {
 public:
  explicit TempDir(const char* prefix) {
    // A memory file system where there is one: fuzzing writes a file for every input.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string tmpl = (base / prefix).string() + "-XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (::mkdtemp(buf.data()) == nullptr) ::abort();  // nothing can be fuzzed without it
    dir_ = buf.data();
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder with a trailing separator.
  std::string Folder() const { return dir_.string() + "/"; }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace mvx::fuzz
