// Where scripts and other game files come from: the four fetch flags of the Config page and the
// base URL of the content server. Held in memory for the run, never saved.
#pragma once

#include <string>

#include "content_url.h"

namespace mvx {

// One flag pair as a whole: neither box ticked (local copy first, then the server), "Apenas HD",
// or "Web (Quep online)".
enum class FetchMode { Auto, LocalOnly, FromWeb };

struct ContentSettings {
  bool ScriptsLocalOnly = false;
  bool ScriptsFromWeb = true;
  bool FilesLocalOnly = false;
  bool FilesFromWeb = false;
  std::string Url{build::kContentUrl};  // ends with "/"; empty: nothing is ever fetched

  // The check images Shd, Sweb, Ahd, Aweb: a click toggles its flag, and turning one on turns
  // its neighbour off.
  void ClickScriptsLocal() { Click(ScriptsLocalOnly, ScriptsFromWeb); }
  void ClickScriptsWeb() { Click(ScriptsFromWeb, ScriptsLocalOnly); }
  void ClickFilesLocal() { Click(FilesLocalOnly, FilesFromWeb); }
  void ClickFilesWeb() { Click(FilesFromWeb, FilesLocalOnly); }

  FetchMode Scripts() const { return ModeOf(ScriptsLocalOnly, ScriptsFromWeb); }
  FetchMode Files() const { return ModeOf(FilesLocalOnly, FilesFromWeb); }
  void SetScripts(FetchMode m) { Set(m, ScriptsLocalOnly, ScriptsFromWeb); }
  void SetFiles(FetchMode m) { Set(m, FilesLocalOnly, FilesFromWeb); }

 private:
  static void Click(bool& flag, bool& neighbour) {
    flag = !flag;
    if (flag) neighbour = false;
  }
  static FetchMode ModeOf(bool local, bool web) {
    return local ? FetchMode::LocalOnly : web ? FetchMode::FromWeb : FetchMode::Auto;
  }
  static void Set(FetchMode m, bool& local, bool& web) {
    local = m == FetchMode::LocalOnly;
    web = m == FetchMode::FromWeb;
  }
};

}  // namespace mvx
