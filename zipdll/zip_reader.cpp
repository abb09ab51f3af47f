#include "zip_reader.h"

#include <zip.h>

#include <algorithm>
#include <new>

namespace zipdll {

namespace {
// Decompression goes in steps of this much, so that a size an archive merely claims never
// decides how much memory is taken at once.
constexpr std::size_t kStep = 1u << 16;
constexpr std::size_t kMaxReserve = 16u << 20;
}  // namespace

bool ZipReader::Open(const char* path) {
  Close();
  if (!path) return false;
  int error = 0;
  zip_ = zip_open(path, ZIP_RDONLY, &error);
  if (!zip_) return false;
  try {
    path_ = path;
    const zip_int64_t count = zip_get_num_entries(zip_, 0);
    names_.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (zip_int64_t i = 0; i < count; ++i) {
      // Raw bytes: the game's names are 8-bit text, whatever code page the archive claims.
      const char* raw = zip_get_name(zip_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
      std::string name = raw ? raw : "";
      std::replace(name.begin(), name.end(), '/', '\\');
      names_.push_back(std::move(name));
    }
    for (std::size_t i = 0; i < names_.size(); ++i) {
      // A name that is empty or holds a line break cannot be told apart in the listing.
      if (names_[i].empty() || names_[i].find_first_of("\r\n") != std::string::npos) continue;
      index_.emplace(names_[i], static_cast<long long>(i));
      listing_ += names_[i];
      listing_ += "\r\n";
    }
  } catch (const std::bad_alloc&) {
    Close();
    return false;
  }
  return true;
}

bool ZipReader::Close() {
  const bool wasOpen = zip_ != nullptr;
  if (zip_) zip_discard(zip_);
  zip_ = nullptr;
  path_.clear();
  index_.clear();
  names_.clear();
  listing_.clear();
  ReleaseBuffer();
  return wasOpen;
}

long long ZipReader::Find(std::string_view listedName) const {
  const auto it = index_.find(listedName);
  return it == index_.end() ? -1 : it->second;
}

const std::string* ZipReader::FindContaining(std::string_view text) const {
  for (const std::string& name : names_)
    if (name.find(text) != std::string::npos && Find(name) >= 0) return &name;
  return nullptr;
}

const std::string* ZipReader::Read(long long index) {
  buffer_.clear();
  if (!zip_ || index < 0) return nullptr;
  const auto at = static_cast<zip_uint64_t>(index);
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(zip_, at, 0, &st) != 0) return nullptr;
  if ((st.valid & ZIP_STAT_SIZE) && st.size > kMaxEntryBytes) return nullptr;

  zip_file_t* file = zip_fopen_index(zip_, at, 0);
  if (!file) return nullptr;
  bool ok = true;
  try {
    if (st.valid & ZIP_STAT_SIZE)
      buffer_.reserve(static_cast<std::size_t>(std::min<zip_uint64_t>(st.size, kMaxReserve)));
    for (;;) {
      const std::size_t have = buffer_.size();
      if (have >= kMaxEntryBytes) {
        // Anything beyond the limit means the entry cannot be held.
        char probe;
        ok = zip_fread(file, &probe, 1) == 0;
        break;
      }
      const std::size_t step = std::min(kStep, kMaxEntryBytes - have);
      buffer_.resize(have + step);
      const zip_int64_t n = zip_fread(file, buffer_.data() + have, step);
      if (n < 0) {
        ok = false;
        break;
      }
      buffer_.resize(have + static_cast<std::size_t>(n));
      if (n == 0) break;
    }
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  zip_fclose(file);
  if (!ok) {
    ReleaseBuffer();
    return nullptr;
  }
  return &buffer_;
}

void ZipReader::ReleaseBuffer() { std::string().swap(buffer_); }

}  // namespace zipdll
