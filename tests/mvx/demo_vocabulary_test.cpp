// The demo's word lists under the parser's matching rules: a verb is found anywhere inside a
// verb line (the first such line wins), a noun by the start of a synonym, and any word found
// anywhere in the ignore text is skipped. A synonym that another line swallows, or that the
// ignore list hides, can never be typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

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

TEST_F(DemoVocabulary, ObjectsAreWholeRecordsOfNouns) {
  const std::vector<std::string> objects = List(".obj");
  ASSERT_FALSE(objects.empty());
  EXPECT_EQ(objects.size() % 10, 0u);
  for (std::size_t k = 0; k + 9 < objects.size(); k += 10) {
    EXPECT_NE(std::find(nouns_.begin(), nouns_.end(), objects[k]), nouns_.end()) << objects[k];
    EXPECT_EQ(objects[k + 3].size(), 20u) << objects[k];
  }
}

TEST_F(DemoVocabulary, ParserRepliesAndStartScriptArePresent) {
  const std::vector<std::string> messages = List(".msg");
  ASSERT_GE(messages.size(), 4u);
  for (std::size_t i = 1; i <= 3; ++i) EXPECT_FALSE(messages[i].empty()) << i;
  const std::vector<std::string> settings = List(".mvx");
  ASSERT_GE(settings.size(), 4u);
  EXPECT_EQ(settings[3], "inicio");
  EXPECT_TRUE(std::filesystem::exists(std::string(MVX_DEMO_DIR) + "/inicio.scpt"));
}

}  // namespace
}  // namespace mvx::test
