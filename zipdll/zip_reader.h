// The current archive of the library: its listing in the library's own form and the bytes of
// the last entry read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip;

namespace zipdll {

class ZipReader {
 public:
  // The count of an entry's bytes travels as a C int.
  static constexpr std::size_t kMaxEntryBytes = 0x7FFFFFFF;

  ZipReader() = default;
  ~ZipReader() { Close(); }
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  bool Open(const char* path);
  bool Close();
  bool IsOpen() const { return zip_ != nullptr; }
  const std::string& Path() const { return path_; }
  const std::string& Listing() const { return listing_; }
  // Index of the entry listed under this name, or -1.
  long long Find(std::string_view listedName) const;
  // The first listed name containing the text, or null.
  const std::string* FindContaining(std::string_view text) const;
  // Reads the entry into the library's buffer; null when it cannot be read or held.
  const std::string* Read(long long index);
  void ReleaseBuffer();

 private:
  zip* zip_ = nullptr;
  std::string path_;
  std::vector<std::string> names_;       // listed form, by entry index
  std::unordered_map<std::string_view, long long> index_;  // first entry of each listed name
  std::string listing_;
  std::string buffer_;
};

}  // namespace zipdll
