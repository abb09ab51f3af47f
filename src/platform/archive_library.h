// Host interface: the archive library's four operations the game relies on (open an archive,
// list its entries, read one entry, close it). Names are 8-bit text, "\" between folders.
#pragma once

#include <string>

namespace mvx {

class ArchiveLibrary {
 public:
  virtual ~ArchiveLibrary() = default;
  // Makes the archive the library's current one. The library reports nothing back.
  virtual void Open(const std::string& archivePath) = 0;
  // One entry name per line (CR LF, CR or LF); a folder entry ends with "\".
  virtual std::string List() = 0;
  // The entry's uncompressed bytes; false when the library cannot read it.
  virtual bool ReadEntry(const std::string& entry, std::string& bytes) = 0;
  virtual void Close() = 0;
};

}  // namespace mvx
