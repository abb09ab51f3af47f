// The parser's word steps: normalising the phrase, reading words past the ignored ones, finding
// verbs anywhere and nouns by the prefix of a synonym, and the command code's hexadecimal form.
#include <gtest/gtest.h>

#include "parser/word_text.h"
#include "parser_fixture.h"

namespace mvx::test {
namespace {

TEST(NormalisePhrase, UpperCasesPortugueseAndBlanksControls) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"pegue a espada", "PEGUE A ESPADA"},
      {"a\tb\r\n\x01z", "A B   Z"},
      {std::string("çáéíóúãõâêôüà"_w), std::string("ÇÁÉÍÓÚÃÕÂÊÔÜÀ"_w)},
      // Accented letters Portuguese does not use stay as they are, and so does the rest.
      {std::string("ñèÿìò"_w), std::string("ñèÿìò"_w)},
      {std::string("já-ç 09,@:"_w), std::string("JÁ-Ç 09,@:"_w)},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalisePhrase(c.in), c.out) << c.in;
}

class NextWordTest : public ParserTest {
 protected:
  // Every word NextWord gives for the phrase, until it gives an empty one twice.
  std::vector<std::string> Words(const std::string& phrase) {
    P().PhraseText = phrase;
    P().ScanPos = 1;
    P().Echo = "] ";
    std::vector<std::string> words;
    for (int empties = 0; empties < 2 && words.size() < 20;) {
      NextWord(G());
      words.push_back(P().CurrentWord);
      if (P().CurrentWord.empty()) ++empties;
    }
    return words;
  }
};

TEST_F(NextWordTest, StopsAtBlanksCommasHyphensAndTheEndMark) {
  using V = std::vector<std::string>;
  struct Case {
    std::string phrase;
    V words;
    std::string echo;
  } cases[] = {
      {"PEGUE ESPADA@", V{"PEGUE", "ESPADA", "", ""}, "] "},
      {"  PEGUE-ESPADA,ESCUDO  E ELMO@", V{"PEGUE", "ESPADA", "ESCUDO", "E", "ELMO", "", ""}, "] "},
      // Ignored words vanish into the echo, each after a blank.
      {"O NORTE@", V{"NORTE", "", ""}, "]  O"},
      {"PEGUE-O@", V{"PEGUE", "", ""}, "]  O"},
      // The ignore list is searched as one text: any piece of it is ignored.
      {"U MA O:U UM:UMA AM@", V{"AM", "", ""}, "]  U MA O:U UM:UMA"},
      // Two stop characters in a row give an empty word between them.
      {"PEGUE,,ESPADA@", V{"PEGUE", "", "ESPADA", ""}, "] "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Words(c.phrase), c.words) << c.phrase;
    EXPECT_EQ(P().Echo, c.echo) << c.phrase;
  }
}

TEST_F(NextWordTest, TheIgnoreFileReplacesTheDefaultListAndItsLinesJoin) {
  folder.Data(".ign", {"E", "DE:DA"});
  EXPECT_EQ(Words("PEGUE O CAIXA DE E X@"),
            (std::vector<std::string>{"PEGUE", "O", "CAIXA", "X", "", ""}));
  EXPECT_EQ(P().Echo, "]  DE E");
}

class LookupTest : public ParserTest {
 protected:
  struct Result {
    std::int32_t number;
    std::string word;
    bool operator==(const Result&) const = default;
  };
  Result Verb(const std::vector<std::string>& list, const std::string& word) {
    S().VerbList = list;
    P().CurrentWord = word;
    const std::int32_t n = FindVerb(G());
    return {n, P().CurrentWord};
  }
  Result Noun(const std::vector<std::string>& list, const std::string& word) {
    S().NounList = list;
    P().CurrentWord = word;
    P().LastNounLine = 77;
    const std::int32_t n = FindNoun(G());
    return {n, P().CurrentWord};
  }
};

TEST_F(LookupTest, AVerbMatchesAnywhereAndBecomesTheRestOfItsSynonym) {
  const std::vector<std::string> verbs = {"NORTE:N", "OLHE:EXAMINE", "PEGUE:PEGAR:APANHE"};
  struct Case {
    std::string word;
    Result expected;
  } cases[] = {
      {"PEGUE", {3, "PEGUE"}},
      {"EXAM", {2, "EXAMINE"}},
      {"XAMI", {2, "XAMINE"}},        // no boundary test
      {"EGA", {3, "EGAR"}},           // the first occurrence in the line, in a later synonym
      {"N", {1, "NORTE"}},            // the first line that holds it at all
      {"PANHE", {3, "PANHE"}},        // up to the line's end when no colon follows
      {"HE:EX", {2, "HE"}},           // spanning a colon: up to the next one
      {"ZZZ", {-1, "ZZZ"}},
      {"", {-1, ""}},
  };
  for (const Case& c : cases) {
    const Result r = Verb(verbs, c.word);
    EXPECT_EQ(r.number, c.expected.number) << c.word;
    EXPECT_EQ(r.word, c.expected.word) << c.word;
  }
  EXPECT_EQ(Verb({}, "PEGUE").number, -1);
}

TEST_F(LookupTest, ANounMatchesThePrefixOfASynonymAtItsFirstOccurrenceOnly) {
  const std::vector<std::string> nouns = {"ESPADA:LAMINA", "XPEDRA:PEDRA", "PEDRA", "CAIXA:PEDRAS"};
  struct Case {
    std::string word;
    Result expected;
  } cases[] = {
      {"ESP", {1, "ESPADA"}},
      {"LAM", {1, "LAMINA"}},
      {"ESPADA:LAM", {1, "ESPADA"}},
      // Line 2 holds PEDRA twice: the first occurrence does not begin a synonym, and the second
      // one is never tried.
      {"PEDRA", {3, "PEDRA"}},
      {"PEDRAS", {4, "PEDRAS"}},
      {"SPADA", {-1, "SPADA"}},       // inside a synonym
      {"AMINA", {-1, "AMINA"}},
      {"", {-1, ""}},
  };
  for (const Case& c : cases) {
    const Result r = Noun(nouns, c.word);
    EXPECT_EQ(r.number, c.expected.number) << c.word;
    EXPECT_EQ(r.word, c.expected.word) << c.word;
    EXPECT_EQ(P().LastNounLine, r.number == -1 ? 77 : r.number - 1) << c.word;
  }
}

// The lookups keep a copy of each list; every way the game changes a list must show at once.
TEST_F(LookupTest, LookupsFollowEveryChangeOfTheLists) {
  EXPECT_EQ(Noun({"ESPADA", "ESCUDO"}, "ELMO").number, -1);
  S().NounList.push_back("ELMO");  // as "crie" or the editor appends a noun
  P().CurrentWord = "ELMO";
  EXPECT_EQ(FindNoun(G()), 3);

  S().NounList[0] = "ELMOXX";  // edited in place, same place in memory
  P().CurrentWord = "ELMO";
  EXPECT_EQ(FindNoun(G()), 1);
  S().NounList[0][4] = 'Z';    // same length, same storage
  P().CurrentWord = "ELMOX";
  EXPECT_EQ(FindNoun(G()), -1);

  EXPECT_EQ(Verb({"ABRA", "FECHE"}, "FECHE").number, 2);
  S().VerbList = {"FECHE", "ABRA"};  // read again from a changed file
  P().CurrentWord = "FECHE";
  EXPECT_EQ(FindVerb(G()), 1);
  S().VerbList.clear();
  P().CurrentWord = "FECHE";
  EXPECT_EQ(FindVerb(G()), -1);

  S().IgnoreList = {"A:O"};
  P().PhraseText = "XA@";
  P().ScanPos = 1;
  NextWord(G());
  EXPECT_EQ(P().CurrentWord, "XA");
  S().IgnoreList.push_back("XA");
  P().ScanPos = 1;
  NextWord(G());
  EXPECT_EQ(P().CurrentWord, "");
}

TEST(WordText, AMatchNeverSpansTwoLines) {
  WordText t;
  t.Sync({"AB", "CD", "", "E:F"});
  EXPECT_EQ(t.FindAnywhere("BC").line, -1);
  EXPECT_EQ(t.FindAnywhere("B\nC").line, -1);
  EXPECT_EQ(t.FindSynonymPrefix("CD").line, 1);
  EXPECT_EQ(t.FindSynonymPrefix("F").line, 3);
  EXPECT_EQ(t.FindSynonymPrefix("D").line, -1);
  EXPECT_EQ(t.FindAnywhere("F").pos, 2u);
  // The ignore text is the lines joined by line breaks.
  EXPECT_TRUE(t.Contains("D\r\n"));
  EXPECT_FALSE(t.Contains("F\r\n"));
}

TEST(CommandCodeFor, UpperCaseHexZeroPaddedAndWiderWhenNeeded) {
  struct Case {
    std::int32_t verb, noun1, noun2;
    std::string code;
  } cases[] = {
      {10, 1, 0, "0A001000"},
      {3, 0, 0, "03000000"},
      {255, 4095, 0xABC, "FFFFFABC"},
      {256, 0, 0, "100000000"},
      {1, 4096, 17, "011000011"},
      {-1, 0, 0, "FFFFFFFF000000"},
      {0, 0, 0, "00000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(CommandCodeFor(c.verb, c.noun1, c.noun2), c.code);
}

}  // namespace
}  // namespace mvx::test
