// Archives as they arrive from the content server: arbitrary bytes opened by the archive
// library, every listed entry read through its entry points, then the game's extraction of the
// same archive, which must write nothing outside its destination.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_temp_dir.h"
#include "platform/archive_library.h"
#include "platform/files.h"
#include "screen/extract_archive.h"
#include "zipdll.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

// The library linked in, called as the game's binding calls it.
class LinkedLibrary : public mvx::ArchiveLibrary {
 public:
  void Open(const std::string& path) override { zipCarregarArq(path.c_str()); }
  std::string List() override { return zipListarArqs(); }
  bool ReadEntry(const std::string& entry, std::string& bytes) override {
    int size = -1;
    const void* data = zipLerArquivo(entry.c_str(), &size);
    Check(size >= 0);
    if (!data) {
      Check(size == 0);
      return false;
    }
    bytes.assign(static_cast<const char*>(data), static_cast<std::size_t>(size));
    return true;
  }
  void Close() override { zipFecharArq(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static mvx::fuzz::TempDir dir("mvx-fuzz-archive");
  mvx::DiskFiles files;
  const std::string archive = dir.Path("a.zip");
  Check(files.Write(archive, std::string(reinterpret_cast<const char*>(data), size)));

  const int opened = zipCarregarArq(archive.c_str());
  const std::string listing = zipListarArqs();
  Check(opened || listing.empty());
  std::size_t start = 0;
  while (start < listing.size()) {
    const std::size_t end = listing.find("\r\n", start);
    Check(end != std::string::npos);  // every line ends with CR LF
    const std::string name = listing.substr(start, end - start);
    start = end + 2;
    Check(!name.empty());
    Check(zipArquivoExiste(name.c_str()) == 1);
    int n = -1;
    const void* bytes = zipLerArquivo(name.c_str(), &n);
    Check(n >= 0 && (bytes || n == 0));
  }
  zipLerNomeArqContem(".bmp");
  int n = -1;
  zipLerTodoArqContem(".bmp", &n);
  Check(n >= 0);
  zipLimparMem();
  Check(zipFecharArq() == opened);

  // The game's extraction, into a folder of its own.
  const std::filesystem::path destination = dir.Path("dest");
  std::error_code ec;
  std::filesystem::remove_all(destination, ec);
  std::filesystem::create_directories(destination, ec);
  LinkedLibrary library;
  try {
    mvx::ExtractArchive(&library, files, archive, destination.string());
  } catch (const std::exception&) {
    // A file or folder that cannot be made (a name that is a file and a folder at once).
  }
  for (const auto& e : std::filesystem::directory_iterator(dir.Path(""))) {
    const std::string leaf = e.path().filename().string();
    Check(leaf == "a.zip" || leaf == "dest");
  }
  return 0;
}
