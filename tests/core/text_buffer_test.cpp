// The text buffer: "str=", the expansion of "str+" words and "str#".
#include <gtest/gtest.h>

#include "core_fixture.h"

namespace mvx::test {
namespace {

class TextBufferTest : public CoreTest {
 protected:
  const std::vector<std::string>& Message() { return G().View().Message; }
};

TEST_F(TextBufferTest, BuildsAndShowsASentence) {
  // A nonzero line and a stale two-line message show that "str#" resets MessageLine to 0 and
  // replaces the whole message with the buffer as one line, then empties the buffer.
  S().MessageLine = 4;
  G().MutableView().Message = {"velha", "linha"};
  // Traced: "str= Você tem" sets the buffer to "Você tem"; "str+ vidas" matches the name defined
  // for register 3 and appends " 3"; "str+  vidas." leaves " vidas." after the one separating
  // space, which matches no name and is appended as it is, giving "Você tem 3 vidas.".
  ASSERT_TRUE(Run({"def 3,vidas", "reg vidas,3", std::string("str= Você tem"_w), "str+ vidas",
                   "str+  vidas.", "str#"}));
  EXPECT_EQ(Message(), std::vector<std::string>{std::string("Você tem 3 vidas."_w)});
  EXPECT_EQ(S().TextBuffer, "");
  EXPECT_EQ(S().MessageLine, 0);
}

struct ExpandCase {
  std::string word;
  std::string appended;
};

class StrAddTest : public TextBufferTest, public ::testing::WithParamInterface<ExpandCase> {};

TEST_P(StrAddTest, AppendsTheExpansion) {
  Exec("def 3,vidas");
  Exec("def 4,saldo");
  Exec("def 5,dois nomes");
  Exec("def 6,obj1");
  R(3) = 3;
  R(4) = -25;
  R(5) = 2147483647;
  // The "[" prefix shows that "str+" appends to the buffer rather than replacing it.
  S().TextBuffer = "[";
  Exec("str+ " + GetParam().word);
  EXPECT_EQ(S().TextBuffer, "[" + GetParam().appended);
}

// A word equal to a defined name appends a space and the register's decimal value, negatives and
// the int32 maximum included; any other word, case and spacing variants and digits included, is
// appended verbatim with no space added.
INSTANTIATE_TEST_SUITE_P(
    Words, StrAddTest,
    ::testing::Values(ExpandCase{"vidas", " 3"},
                      ExpandCase{"saldo", " -25"},
                      ExpandCase{"dois nomes", " 2147483647"},
                      ExpandCase{"abc", "abc"},
                      ExpandCase{" vidas", " vidas"},  // not trimmed: no name matches
                      ExpandCase{"vidas ", "vidas "},
                      ExpandCase{"Vidas", "Vidas"},
                      ExpandCase{"3", "3"},
                      ExpandCase{"a,b", "a,b"},
                      ExpandCase{"", ""},
                      ExpandCase{"obj1", "obj1"},  // no noun, and a register name does not count
                      ExpandCase{"obj2", "obj2"},
                      ExpandCase{"OBJ1", "OBJ1"}));

TEST_F(TextBufferTest, StrAddWithoutArgumentAppendsNothing) {
  S().TextBuffer = "x";
  Exec("str+");
  EXPECT_EQ(S().TextBuffer, "x");
}

TEST_F(TextBufferTest, StrSetTakesTheArgumentUnchanged) {
  // Only the one space after "str=" is dropped; the rest, inner comma and outer spaces kept,
  // becomes the buffer, and "str= " or a bare "str=" empty it.
  Exec("str=  dois, três "_w);
  EXPECT_EQ(S().TextBuffer, std::string(" dois, três "_w));
  Exec("str= ");
  EXPECT_EQ(S().TextBuffer, "");
  S().TextBuffer = "x";
  Exec("str=");
  EXPECT_EQ(S().TextBuffer, "");
}

TEST_F(TextBufferTest, StrShowOfAnEmptyBufferShowsOneEmptyLine) {
  G().MutableView().Message = {"a", "b"};
  // An empty buffer still gives one empty line, not an empty message.
  Exec("str#");
  EXPECT_EQ(Message(), std::vector<std::string>{""});
}

// ---- obj1 / obj2 --------------------------------------------------------------------------------

class ObjectWordTest : public TextBufferTest {
 protected:
  // R(32) and R(33) hold a noun number that indexes this .plr list from 1, so 2 names ESPADA; the
  // object's number is its record's position in .obj, so ESPADA is 1 and CHAVE 2.
  void SetUp() override {
    folder.Data(".plr", {"CHAVE", "ESPADA", "LIVRO", "MAPA"});
    std::vector<std::string> objects = ObjectRecord("ESPADA", "sala", Flags({}), "uma espada velha");
    auto chave = ObjectRecord("CHAVE", "sala", Flags({}), "uma chave dourada");
    objects.insert(objects.end(), chave.begin(), chave.end());
    // An incomplete last record: the lookup ignores it.
    objects.insert(objects.end(), {"MAPA", "um mapa"});
    folder.Data(".obj", objects);
  }
};

TEST_F(ObjectWordTest, Obj1IsTheDescriptionOfNounOne) {
  R(32) = 2;  // ESPADA, object 1
  R(33) = 1;  // CHAVE, object 2
  // "obj1" follows R(32) and "obj2" R(33); each appends a space and the description and sets R(30)
  // to the object's number.
  Exec("str+ obj1");
  EXPECT_EQ(R(30), 1);
  Exec("str+ obj2");
  EXPECT_EQ(R(30), 2);
  EXPECT_EQ(S().TextBuffer, " uma espada velha uma chave dourada");
}

struct NounCase {
  std::int32_t noun;
  std::string appended;
  std::int32_t reg30;
};

class ObjectWordCaseTest : public ObjectWordTest, public ::testing::WithParamInterface<NounCase> {};

TEST_P(ObjectWordCaseTest, Obj1) {
  R(32) = GetParam().noun;
  // 77 shows whether a lookup ran: a noun of 0 leaves it, while a lookup that finds nothing writes
  // 0.
  R(30) = 77;
  Exec("str+ obj1");
  EXPECT_EQ(S().TextBuffer, GetParam().appended);
  EXPECT_EQ(R(30), GetParam().reg30);
}

// A failed lookup appends the word itself; the buffer starts empty here, so "obj1" is the whole
// buffer.
INSTANTIATE_TEST_SUITE_P(Nouns, ObjectWordCaseTest,
                         ::testing::Values(NounCase{2, " uma espada velha", 1},
                                           NounCase{1, " uma chave dourada", 2},
                                           NounCase{0, "obj1", 77},  // no noun: no lookup
                                           NounCase{3, "obj1", 0},   // LIVRO is no object
                                           NounCase{4, "obj1", 0},   // MAPA's record is incomplete
                                           NounCase{5, "obj1", 0},   // beyond the noun list
                                           NounCase{-1, "obj1", 0}));

}  // namespace
}  // namespace mvx::test
