// Host interface: the files of the game folder.
#pragma once

#include <string>
#include <vector>

namespace mvx {

class Files {
 public:
  virtual ~Files() = default;
  virtual bool Exists(const std::string& path) = 0;
  // The whole file as bytes; false when it cannot be read.
  virtual bool Read(const std::string& path, std::string& bytes) = 0;
  // Replaces the file; false when it cannot be written.
  virtual bool Write(const std::string& path, const std::string& bytes) = 0;
};

// Files on the local disk; serves both hosts.
class DiskFiles : public Files {
 public:
  bool Exists(const std::string& path) override;
  bool Read(const std::string& path, std::string& bytes) override;
  bool Write(const std::string& path, const std::string& bytes) override;
};

}  // namespace mvx
