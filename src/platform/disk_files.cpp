/*
 * Implements Files on the local disk with C standard I/O and std::filesystem, and reports every
 * failure as false rather than throwing.
 */
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace mvx {

bool DiskFiles::Exists(const std::string& path) {
  std::error_code ec;
  // False for directories and for any path that cannot be examined.
  return std::filesystem::is_regular_file(path, ec);
}

bool DiskFiles::Read(const std::string& path, std::string& bytes) {
  bytes.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  // On a read error, false is returned with the bytes read so far left in bytes.
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool DiskFiles::Write(const std::string& path, const std::string& bytes) {
  // Write beside the target and rename over it, so a failed write never leaves half a file.
  const std::string tmp = path + ".tmp~";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose flushes the buffer, so its failure also counts as a failed write.
  ok = (std::fclose(f) == 0) && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(tmp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace mvx
