// ProcessAction of a three-noun list phrase over a vocabulary of 1,000 verbs, 2,000 nouns and
// 2,000 objects, against the floor of a plain search: one memmem pass over the whole verb text
// and the whole noun text for each of the phrase's four words.
//
// The phrase's three command scripts exist and are empty, so that every step of the phrase runs
// (the list continuation included) and the scripts themselves cost nothing. The game folder is
// held in memory: a file-exists check and a read of an empty file are map look-ups there, so the
// time measured is the parser's. The same phrase over a folder on disk is measured beside it to
// show what the file system adds, and a third run changes the noun list before every phrase, to
// show what rebuilding the lookup text costs.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bench_reporter.h"
#include "game/game.h"
#include "game/script_file.h"
#include "game/text_lines.h"
#include "parser/phrase_parser.h"
#include "platform/files.h"
#include "platform/headless/headless_host.h"
#include "support/game_folder.h"

namespace {

constexpr int kVerbs = 1000, kNouns = 2000;
// Where the phrase's words stand: well inside the lists, not at their start.
constexpr int kVerbLine = 700;
constexpr int kNounLines[3] = {1200, 1500, 1800};

class MemoryFiles : public mvx::Files {
 public:
  bool Exists(const std::string& path) override { return files_.count(path) != 0; }
  bool Read(const std::string& path, std::string& bytes) override {
    auto it = files_.find(path);
    if (it == files_.end()) return false;
    bytes = it->second;
    return true;
  }
  bool Write(const std::string& path, const std::string& bytes) override {
    files_[path] = bytes;
    return true;
  }

 private:
  std::map<std::string, std::string> files_;
};

// A view that shows nothing and keeps nothing, so that repeated phrases do not pile up records.
class NullView : public mvx::View {
 public:
  void Changed(const mvx::ViewState&, mvx::ViewPart) override {}
  void ShowError(const std::string& text) override { errors.push_back(text); }
  std::vector<std::string> errors;
};

// The line (from 1) where the parser's rules find a word, by the plainest reading of them: a verb
// anywhere in a line, a noun at the start of a synonym at its first occurrence in a line.
int FirstVerbLine(const std::vector<std::string>& lines, const std::string& word) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(word) != std::string::npos) return static_cast<int>(i + 1);
  return -1;
}
int FirstNounLine(const std::vector<std::string>& lines, const std::string& word) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t at = lines[i].find(word);
    if (at != std::string::npos && (at == 0 || lines[i][at - 1] == ':'))
      return static_cast<int>(i + 1);
  }
  return -1;
}

// Words made of Portuguese-looking syllables; every line has one to three synonyms.
struct Vocabulary {
  std::vector<std::string> verbs, nouns, objects;
  std::string phrase;
  std::vector<std::string> words;  // the phrase's verb and nouns, as typed
  std::vector<std::string> codes;  // the three command scripts

  Vocabulary() {
    std::mt19937 gen(20240611);
    const char* syllables[] = {"BA", "BE", "CA", "CO", "DA", "DI", "FA", "FU", "GA", "GO",
                               "LA", "LI", "MA", "MO", "NA", "NI", "PA", "PE", "RA", "RO",
                               "SA", "SU", "TA", "TE", "VA", "VI", "ZA", "ZO", "LHO", "NHA",
                               "CHE", "QUI", "TRA", "BRI", "CRU", "PLA"};
    std::set<std::string> used;
    auto word = [&] {
      for (;;) {
        std::string w;
        const int n = 3 + static_cast<int>(gen() % 2);
        for (int i = 0; i < n; ++i) w += syllables[gen() % std::size(syllables)];
        if (used.insert(w).second) return w;
      }
    };
    auto line = [&] {
      std::string l = word();
      for (int extra = static_cast<int>(gen() % 3); extra > 0; --extra) {
        l += ':';
        l += word();
      }
      return l;
    };
    verbs = {"NORTE:N", "LESTE:L", "SUL:S", "OESTE:W"};
    while (verbs.size() < kVerbs) verbs.push_back(line());
    while (nouns.size() < kNouns) nouns.push_back(line());

    // The verb by its first synonym; the nouns by the second synonym, the first, and a prefix.
    // Words that an earlier line would catch first are drawn again.
    auto place = [&](std::vector<std::string>& list, int at, auto pick, auto firstLine) {
      for (;;) {
        std::string& l = list[static_cast<std::size_t>(at - 1)];
        l = word() + ':';
        l += word();
        std::string typed = pick(l);
        if (firstLine(list, typed) == at) return typed;
      }
    };
    auto first = [](const std::string& l) { return l.substr(0, l.find(':')); };
    words.push_back(place(verbs, kVerbLine, first, FirstVerbLine));
    words.push_back(place(nouns, kNounLines[0],
                          [](const std::string& l) { return l.substr(l.find(':') + 1); },
                          FirstNounLine));
    words.push_back(place(nouns, kNounLines[1], first, FirstNounLine));
    words.push_back(place(nouns, kNounLines[2],
                          [](const std::string& l) { return l.substr(0, 5); }, FirstNounLine));
    for (const std::string& noun : nouns) {
      for (const std::string& l : {noun, std::string("um objeto"), std::string("sala"),
                                   std::string(20, '.'), std::string("1"), std::string("1"),
                                   std::string(), std::string(), std::string(), std::string()})
        objects.push_back(l);
    }
    phrase = words[0] + " " + words[1] + ", " + words[2] + " e " + words[3];
    for (auto& c : phrase) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int n : kNounLines) codes.push_back(mvx::CommandCodeFor(kVerbLine, n, 0));
  }

  void WriteTo(mvx::Files& files, const std::string& folder, const std::string& base) const {
    files.Write(folder + base + ".vrb", mvx::JoinLines(verbs));
    files.Write(folder + base + ".plr", mvx::JoinLines(nouns));
    files.Write(folder + base + ".obj", mvx::JoinLines(objects));
    files.Write(folder + base + ".ign", mvx::JoinLines({"A:O:UM:UMA:E"}));
    files.Write(folder + base + ".msg", mvx::JoinLines({"", "?", "!", "#"}));
    for (const std::string& code : codes) files.Write(folder + code + ".scpt", "");
  }
};

const Vocabulary& Vocab() {
  static const Vocabulary v;
  return v;
}

// A game on the vocabulary, its folder in memory or on disk.
struct ParserGame {
  explicit ParserGame(bool onDisk) {
    const Vocabulary& v = Vocab();
    SetUpHost();
    if (onDisk) {
      disk = std::make_unique<mvx::test::GameFolder>();
      paths = mvx::PathsFromFolder(disk->Dir().string(), disk->Base());
      v.WriteTo(diskFiles, paths.folder, paths.baseName);
      host.files = &diskFiles;
    } else {
      paths = mvx::PathsFromFolder("/jogo", "jogo");
      v.WriteTo(memory, paths.folder, paths.baseName);
      host.files = &memory;
    }
    game = std::make_unique<mvx::Game>(host, paths);
    game->Create();
  }
  void SetUpHost() {
    host.view = &view;
    host.events = &events;
    host.timers = &timers;
    host.credentials = &credentials;
  }
  void Say() {
    game->MutableView().Frase = Vocab().phrase;
    mvx::ProcessAction(*game);
  }
  // The phrase did what it should: three objects, each by its own script.
  bool Checks() const {
    const mvx::RegisterFile& r = game->State().Registers;
    return view.errors.empty() && r[31] == kVerbLine && r[32] == kNounLines[2] &&
           r[34] == kNounLines[1] && r[35] == kNounLines[2] && game->View().Message.empty() &&
           game->Parser.CommandCode == Vocab().codes[2];
  }

  std::unique_ptr<mvx::test::GameFolder> disk;
  mvx::GamePaths paths;
  MemoryFiles memory;
  mvx::DiskFiles diskFiles;
  NullView view;
  mvx::HeadlessEvents events;
  mvx::HeadlessTimers timers;
  mvx::MemoryCredentialStore credentials;
  mvx::Host host;
  std::unique_ptr<mvx::Game> game;
};

void Phrase(benchmark::State& state, bool onDisk, bool changeNouns) {
  ParserGame p(onDisk);
  std::vector<std::string>& nouns = p.game->State().NounList;
  for (auto _ : state) {
    if (changeNouns) nouns.back().back() ^= 1;
    p.Say();
    benchmark::ClobberMemory();
  }
  if (!p.Checks()) state.SkipWithError("the phrase was not understood as intended");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void InMemory(benchmark::State& state) { Phrase(state, false, false); }
void OnDisk(benchmark::State& state) { Phrase(state, true, false); }
void NounsChanged(benchmark::State& state) { Phrase(state, false, true); }

std::size_t CountAll(const std::string& text, const std::string& word) {
  std::size_t count = 0;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (const void* found = ::memmem(at, static_cast<std::size_t>(end - at), word.data(), word.size())) {
    ++count;
    at = static_cast<const char*>(found) + 1;
  }
  return count;
}

void Floor(benchmark::State& state) {
  const Vocabulary& v = Vocab();
  std::string verbText, nounText;
  for (const std::string& l : v.verbs) verbText += l + "\n";
  for (const std::string& l : v.nouns) nounText += l + "\n";
  std::size_t found = 0;
  for (auto _ : state) {
    for (const std::string& w : v.words) {
      found += CountAll(verbText, w);
      found += CountAll(nounText, w);
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

BENCHMARK(InMemory)->Name("Parser/list_phrase")->Unit(benchmark::kMicrosecond);
BENCHMARK(Floor)->Name("Parser/memmem_floor")->Unit(benchmark::kMicrosecond);
BENCHMARK(OnDisk)->Name("Parser/list_phrase_on_disk")->Unit(benchmark::kMicrosecond);
BENCHMARK(NounsChanged)->Name("Parser/list_phrase_nouns_changed")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  mvx::bench::RecordingReporter reporter;
  if (!mvx::bench::RunBenchmarks(argc, argv, reporter)) return 1;

  auto us = [&](const char* name) {
    const double rate = reporter.Counter(name, "items_per_second");
    return rate > 0 ? 1e6 / rate : 0.0;
  };
  const double phrase = us("Parser/list_phrase"), floor = us("Parser/memmem_floor");
  std::printf("\nProcessAction of \"%s\" (%d verbs, %d nouns, %d objects)\n",
              Vocab().phrase.c_str(), kVerbs, kNouns, kNouns);
  if (phrase > 0 && floor > 0) {
    const double ratio = phrase / floor;
    std::printf("  %.1f us per phrase; floor (memmem over verbs and nouns per word): %.1f us\n",
                phrase, floor);
    std::printf("  ratio %.2fx (target: at most 3x) %s\n", ratio, ratio <= 3 ? "ok" : "OVER");
  }
  if (const double disk = us("Parser/list_phrase_on_disk"); disk > 0)
    std::printf("  folder on disk: %.1f us per phrase\n", disk);
  if (const double changed = us("Parser/list_phrase_nouns_changed"); changed > 0)
    std::printf("  noun list changed before each phrase: %.1f us per phrase\n", changed);
  return 0;
}
