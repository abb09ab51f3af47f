/*
 * Extracts an archive's entries below a destination folder. The library's listing is split into
 * one name per line, folder and escaping names are dropped, and each remaining entry is read and
 * written through Files after its parent folders are made. ExtractArchive opens the archive, runs
 * the extraction and closes it on both success and failure, rethrowing the first failure.
 */
#include "screen/extract_archive.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "game/cp1252.h"
#include "platform/archive_library.h"
#include "platform/files.h"

namespace mvx {

namespace {

// Absolute on either system (a leading separator or a drive), or climbing out through "..".
bool EscapesDestination(std::string_view entry) {
  // Callers skip empty names first, so front() always has a character to read.
  if (entry.front() == '\\' || entry.front() == '/') return true;
  // A drive such as "C:" in the first two characters counts as absolute.
  if (entry.size() >= 2 && entry[1] == ':') return true;
  std::size_t start = 0;
  while (start <= entry.size()) {
    std::size_t end = entry.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = entry.size();
    // Example: "a/../b" has the component ".." and is rejected; "a..b" is a plain name and kept.
    if (entry.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

void ExtractEntries(ArchiveLibrary& library, Files& files, const std::string& destination) {
  const std::string listing = library.List();
  std::string bytes;
  std::size_t start = 0;
  while (start < listing.size()) {
    // Lines may end in CR, LF or both; the empty piece between CR and LF is skipped below.
    std::size_t end = listing.find_first_of("\r\n", start);
    if (end == std::string::npos) end = listing.size();
    const std::string entry = listing.substr(start, end - start);
    start = end + 1;
    if (entry.empty() || entry.back() == '\\' || entry.back() == '/' || EscapesDestination(entry))
      continue;

    std::string path = destination;
    // Backslashes become forward slashes so Windows-style names make real subfolders here.
    for (char c : entry) path += c == '\\' ? '/' : c;
    if (!library.ReadEntry(entry, bytes)) bytes.clear();

    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // The error code form keeps an existing folder from counting as a failure; only ec set means
    // the folders could not be made.
    std::filesystem::create_directories(parent, ec);
    if (ec) throw std::runtime_error(std::string("Não foi possível criar a pasta "_w) + parent.string());
    if (!files.Write(path, bytes))
      throw std::runtime_error(std::string("Não foi possível gravar o arquivo "_w) + path);
  }
}

}  // namespace

void ExtractArchive(ArchiveLibrary* library, Files& files, const std::string& archive,
                    std::string destination) {
  if (!library) throw std::runtime_error(std::string("Biblioteca zipdll.dll não carregada"_w));
  // A trailing slash is added so entry names are appended as children of the folder.
  if (destination.empty() || destination.back() != '/') destination += '/';

  library->Open(archive);
  try {
    ExtractEntries(*library, files, destination);
  } catch (...) {
    // The first failure is the one to report; closing is only tidying up after it.
    try {
      library->Close();
    } catch (...) {
    }
    throw;
  }
  library->Close();
}

}  // namespace mvx
