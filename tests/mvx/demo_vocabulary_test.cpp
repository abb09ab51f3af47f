// The demo's word lists under the parser's matching rules: a verb is found anywhere inside a
// verb line (the first such line wins), a noun by the start of a synonym, and any word found
// anywhere in the ignore text is skipped. A synonym that another line swallows, or that the
// ignore list hides, can never be typed. The object records and the message list are checked
// against what the world commands and the trays read from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/game_files.h"
#include "platform/files.h"

namespace mvx::test {
namespace {

std::vector<std::string> List(const char* ext) {
  DiskFiles files;
  std::vector<std::string> lines;
  EXPECT_TRUE(ReadLines(files, std::string(MVX_DEMO_DIR) + "/vendaro" + ext, lines)) << ext;
  return lines;
}

std::vector<std::string> Synonyms(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t colon = line.find(':', start);
    out.push_back(line.substr(start, colon - start));
    if (colon == std::string::npos) return out;
    start = colon + 1;
  }
}

bool NounLineMatches(const std::string& line, const std::string& word) {
  const std::size_t at = line.find(word);
  return at != std::string::npos && (at == 0 || line[at - 1] == ':');
}

class DemoVocabulary : public ::testing::Test {
 protected:
  std::vector<std::string> verbs_ = List(".vrb");
  std::vector<std::string> nouns_ = List(".plr");
  std::string ignoreText_ = [] {
    std::string t;
    for (const std::string& l : List(".ign")) t += l + "\n";
    return t;
  }();
};

TEST_F(DemoVocabulary, EveryVerbSynonymReachesItsOwnLine) {
  ASSERT_GE(verbs_.size(), 4u);
  EXPECT_EQ(Synonyms(verbs_[0])[0], "NORTE");
  EXPECT_EQ(Synonyms(verbs_[1])[0], "LESTE");
  EXPECT_EQ(Synonyms(verbs_[2])[0], "SUL");
  EXPECT_EQ(Synonyms(verbs_[3])[0], "OESTE");
  for (std::size_t i = 0; i < verbs_.size(); ++i) {
    for (const std::string& w : Synonyms(verbs_[i])) {
      ASSERT_FALSE(w.empty()) << "line " << i + 1;
      const auto first = std::find_if(verbs_.begin(), verbs_.end(),
                                      [&](const std::string& l) { return l.find(w) != std::string::npos; });
      EXPECT_EQ(first - verbs_.begin(), static_cast<long>(i)) << w;
      EXPECT_EQ(ignoreText_.find(w), std::string::npos) << w << " is ignored";
    }
  }
}

TEST_F(DemoVocabulary, EveryNounSynonymReachesItsOwnLine) {
  for (std::size_t i = 0; i < nouns_.size(); ++i) {
    for (const std::string& w : Synonyms(nouns_[i])) {
      ASSERT_FALSE(w.empty()) << "line " << i + 1;
      const auto first = std::find_if(nouns_.begin(), nouns_.end(),
                                      [&](const std::string& l) { return NounLineMatches(l, w); });
      EXPECT_EQ(first - nouns_.begin(), static_cast<long>(i)) << w;
      EXPECT_EQ(ignoreText_.find(w), std::string::npos) << w << " is ignored";
    }
  }
}

// The trays turn drags into phrases: PEGUE, SOLTE, COLOQUE ... N(O|A) ..., EXAMINE. Their verbs
// must be known, and the contractions skipped, or the second object of a drag is never read.
TEST_F(DemoVocabulary, PhrasesOfTheTraysAreUnderstood) {
  for (const char* verb : {"PEGUE", "SOLTE", "COLOQUE", "EXAMINE"}) {
    const bool known = std::any_of(verbs_.begin(), verbs_.end(), [&](const std::string& l) {
      const std::vector<std::string> s = Synonyms(l);
      return std::find(s.begin(), s.end(), verb) != s.end();
    });
    EXPECT_TRUE(known) << verb;
  }
  for (const char* word : {"NO", "NA", "NOS", "NAS", "O", "A", "OS", "AS", "E"})
    EXPECT_NE(ignoreText_.find(word), std::string::npos) << word;
}

TEST_F(DemoVocabulary, ObjectsAreWholeRecordsOfNouns) {
  const std::vector<std::string> objects = List(".obj");
  ASSERT_FALSE(objects.empty());
  EXPECT_EQ(objects.size() % 10, 0u);
  std::vector<std::string> words;
  for (std::size_t k = 0; k + 9 < objects.size(); k += 10) words.push_back(objects[k]);
  for (std::size_t k = 0; k + 9 < objects.size(); k += 10) {
    const std::string& word = objects[k];
    const std::string& place = objects[k + 2];
    const std::string& flags = objects[k + 3];
    EXPECT_NE(std::find(nouns_.begin(), nouns_.end(), word), nouns_.end()) << word;
    EXPECT_EQ(flags.size(), 20u) << word;
    EXPECT_FALSE(objects[k + 1].empty()) << word << " has no description";
    EXPECT_NO_THROW((void)std::stoi(objects[k + 5])) << word << " has no size";
    // Inside a container (flag 2): the place is the container's word, as x_poe writes it.
    if (flags.size() > 1 && flags[1] == 'X') {
      EXPECT_NE(std::find(words.begin(), words.end(), place), words.end()) << word << " in " << place;
    }
    // A picture named for the tray must be on the content server.
    const std::string& picture = objects[k + 6];
    if (!picture.empty()) {
      EXPECT_TRUE(std::filesystem::exists(std::string(MVX_DEMO_DIR) + "/" + picture)) << picture;
    }
  }
}

TEST_F(DemoVocabulary, ParserRepliesAndStartScriptArePresent) {
  const std::vector<std::string> messages = List(".msg");
  ASSERT_GE(messages.size(), 16u);
  for (std::size_t i : {1, 2, 3, 12, 13, 14, 15}) EXPECT_FALSE(messages[i].empty()) << i;
  // The answers of the object commands join these lines and a description with nothing between.
  for (std::size_t i : {12, 13, 15}) EXPECT_EQ(messages[i].back(), ' ') << i;
  const std::vector<std::string> settings = List(".mvx");
  ASSERT_GE(settings.size(), 4u);
  EXPECT_EQ(settings[3], "inicio");
  EXPECT_TRUE(std::filesystem::exists(std::string(MVX_DEMO_DIR) + "/inicio.scpt"));
}

}  // namespace
}  // namespace mvx::test
