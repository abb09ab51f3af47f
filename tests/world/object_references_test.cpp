// How scripts name objects: the nouns of the last phrase, numbers, register names and words.
#include <gtest/gtest.h>

#include <optional>

#include "game/world.h"
#include "world_fixture.h"

namespace mvx::test {
namespace {

class ObjectReferencesTest : public WorldTest {
 protected:
  void SetUp() override {
    std::vector<std::string> lines = ObjectLines({{"FACA", "uma faca"},
                                                  {"CAIXA", "uma caixa"},
                                                  {"FACA", "outra faca"},
                                                  {std::string("BAÚ"_w), std::string("um baú"_w)}});
    // An incomplete last record: lookups by word ignore it.
    for (const char* l : {"LAMPADA", "uma lampada", "sala"}) lines.push_back(l);
    folder.Data(".obj", lines);
    folder.Data(".plr", {"ESPADA", "CAIXA", "FACA"});
    S().Registers.SetName(60, "arma");
    R(60) = 1;
    S().Registers.SetName(61, "longe");
    R(61) = 4;
    S().Registers.SetName(62, "negativo");
    R(62) = -1;
    S().Registers.SetName(63, "CAIXA");  // a register name wins over an object word
    R(63) = 3;
  }
};

struct RefCase {
  std::string reference;
  std::optional<int> object;
};

class References : public ObjectReferencesTest, public ::testing::WithParamInterface<RefCase> {};

TEST_P(References, Resolve) {
  EXPECT_EQ(FindObject(G(), GetParam().reference), GetParam().object)
      << "reference '" << GetParam().reference << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, References,
    ::testing::Values(
        RefCase{"", std::nullopt}, RefCase{"   ", std::nullopt},
        // Numbers: from 0, below the number of whole records.
        RefCase{"0", 0}, RefCase{"3", 3}, RefCase{"  2", 2}, RefCase{"0x1", 1},
        RefCase{"4", std::nullopt},  // the incomplete record is not an object
        RefCase{"1a", std::nullopt}, RefCase{"2 ", std::nullopt},
        RefCase{"99999999999", std::nullopt}, RefCase{"0xFFFFFFFF", std::nullopt},
        // Register names.
        RefCase{"arma", 1}, RefCase{"longe", std::nullopt}, RefCase{"negativo", std::nullopt},
        RefCase{"CAIXA", 3}, RefCase{"arma ", std::nullopt},
        // Words, upper-cased first, Portuguese accents included; the first record wins.
        RefCase{"faca", 0}, RefCase{"FaCa", 0}, RefCase{"caixa", 1},
        RefCase{std::string("baú"_w), 3}, RefCase{"faca ", std::nullopt},
        RefCase{"lampada", std::nullopt}, RefCase{"espada", std::nullopt}));

TEST_F(ObjectReferencesTest, NounsOfTheLastPhrase) {
  EXPECT_EQ(FindObject(G(), "obj1"), std::nullopt) << "no noun 1";
  R(30) = 9;
  EXPECT_EQ(FindObject(G(), "obj1"), std::nullopt);
  EXPECT_EQ(R(30), 9) << "register 32 = 0 looks for nothing";

  R(32) = 3;  // FACA
  EXPECT_EQ(FindObject(G(), "obj1"), 0);
  EXPECT_EQ(R(30), 1);
  R(33) = 2;  // CAIXA: the word, not the register of that name
  EXPECT_EQ(FindObject(G(), "obj2"), 1);
  EXPECT_EQ(R(30), 2);
  R(33) = 1;  // ESPADA is a noun but no object
  EXPECT_EQ(FindObject(G(), "obj2"), std::nullopt);
  EXPECT_EQ(R(30), 0);
  EXPECT_EQ(FindObject(G(), "  obj1"), 0) << "initial blanks go first";
  EXPECT_EQ(FindObject(G(), "OBJ1"), std::nullopt) << "only the exact word refers to the phrase";
}

}  // namespace
}  // namespace mvx::test
