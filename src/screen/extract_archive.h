// Writes the file entries of an archive below a folder, through the archive library.
#pragma once

#include <string>

namespace mvx {

class ArchiveLibrary;
class Files;

// Folder entries, absolute names and names with a ".." component are skipped, so nothing is
// written outside the destination; an entry the library cannot read still gives an empty
// file. Failures (no library, a folder or file that cannot be made) throw after the archive
// has been closed.
void ExtractArchive(ArchiveLibrary* library, Files& files, const std::string& archive,
                    std::string destination);

}  // namespace mvx
