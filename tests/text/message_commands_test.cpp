// The message area and the message list: "msg=", "msg#", "msg+" and "defmsg".
#include <gtest/gtest.h>

#include "core/core_fixture.h"
#include "text_fixture.h"

namespace mvx::test {
namespace {

using Lines = std::vector<std::string>;

TEST_F(TextTest, TwoMessagesLeaveOnlyTheSecond) {
  ASSERT_TRUE(Run({"msg= primeira", "msg# segunda linha", "msg= segunda"}));
  EXPECT_EQ(Message(), Lines{"segunda"});
  EXPECT_EQ(S().MessageLine, 0);
  // Two blanks after the command word: the text keeps one.
  Exec("msg=  recuo");
  EXPECT_EQ(Message(), Lines{" recuo"});
  Exec("msg=");
  EXPECT_EQ(Message(), Lines{""});
}

TEST_F(TextTest, MsgHashAddsALineAndMakesItTheCurrentOne) {
  Exec("msg= a");
  Exec("msg# b");
  EXPECT_EQ(S().MessageLine, 1);
  Exec("msg#");
  EXPECT_EQ(Message(), (Lines{"a", "b", ""}));
  EXPECT_EQ(S().MessageLine, 2);
  Exec("msg+ c");
  EXPECT_EQ(Message(), (Lines{"a", "b", "c"}));
  EXPECT_TRUE(view.Saw(ViewPart::Message));
}

// A game with named registers, objects and a message list, for the references of "msg+".
class MsgAppendTest : public TextTest {
 protected:
  void SetUp() override {
    folder.Data(".plr", {"ESPADA", "MOEDA", "CHAVE", "LIVRO"});
    Lines objects;
    for (const Lines& r : {ObjectRecord("ESPADA", "sala", Flags({}), "uma espada"),
                           ObjectRecord("MOEDA", "sala", Flags({}), "$1"),
                           ObjectRecord("ESPADA", "sala", Flags({}), "outra espada"),
                           ObjectRecord("CHAVE", "sala", Flags({}), "%pontos")})
      objects.insert(objects.end(), r.begin(), r.end());
    folder.Data(".obj", objects);
    folder.Data(".msg", {"zero", "um", "dois", std::string("três"_w), "quatro", "cinco"});
    G();
    Exec("def 4,pontos");
    Exec("def 9,pontos");
    R(4) = 11;
    R(9) = 99;
    R(7) = -7;
    R(0) = 1234;
    Exec("msg= >");
  }
};

struct RefCase {
  std::string reference;
  std::string appended;
};

class MsgAppendRefTest : public MsgAppendTest, public ::testing::WithParamInterface<RefCase> {};

TEST_P(MsgAppendRefTest, AppendsTheExpansion) {
  ASSERT_TRUE(Run({"msg+ " + GetParam().reference}));
  EXPECT_EQ(Message(), Lines{">" + GetParam().appended});
}

INSTANTIATE_TEST_SUITE_P(
    References, MsgAppendRefTest,
    ::testing::Values(
        RefCase{"texto", "texto"},
        RefCase{" e mais", " e mais"},      // two blanks after the word: one stays
        RefCase{"%pontos", "99"},           // the higher of two equal names
        RefCase{"%  pontos ", "99"},
        RefCase{"%7", "-7"},
        RefCase{"%251", "1234"},            // beyond 250: register 0
        RefCase{std::string("%ninguém"_w), "1234"},      // no such name: register 0
        RefCase{"#espada", "outra espada"}, // the last object of that word
        RefCase{"# Espada ", "outra espada"},
        RefCase{"#1", "uma espada"},
        RefCase{"#lanterna", "?"},
        RefCase{"#moeda", "um"},            // a description beginning "$" is a message reference
        RefCase{"$5", "cinco"},
        RefCase{"$ 3", std::string("três"_w)},
        RefCase{"$abc", "abc"},
        RefCase{"$", ""},
        RefCase{"obj1 ", "obj1 "}));        // only the exact word is an object reference

TEST_F(MsgAppendTest, Obj1AndObj2AppendTheNounsObjectDescription) {
  R(32) = 2;  // MOEDA, whose description "$1" goes on to message line 1
  R(33) = 3;  // CHAVE, whose description "%pontos" goes on to the register
  Exec("msg+ obj1");
  Exec("msg+ obj2");
  EXPECT_EQ(Message(), Lines{">um99"});
}

TEST_F(MsgAppendTest, Obj1WithoutAnObjectAppendsNothing) {
  R(32) = 0;  // a phrase without nouns
  R(30) = 5;
  ASSERT_TRUE(Run({"msg+ obj1", "msg+ obj2"}));
  EXPECT_EQ(R(30), 5) << "no noun: no lookup";
  R(32) = 4;  // LIVRO is no object
  R(33) = 4;
  ASSERT_TRUE(Run({"msg+ obj1", "msg+ obj2"}));
  EXPECT_EQ(R(30), 0);
  EXPECT_EQ(Message(), Lines{">"});
}

TEST_F(MsgAppendTest, WithoutAReferenceNothingHappens) {
  ASSERT_TRUE(Run({"msg+"}));
  EXPECT_EQ(Message(), Lines{">"});
}

class MsgAppendFailureTest : public MsgAppendTest,
                             public ::testing::WithParamInterface<std::string> {};

TEST_P(MsgAppendFailureTest, AbandonsTheRunAndAppendsNothing) {
  EXPECT_FALSE(Run({"msg+ " + GetParam(), "reg 1,1"}));
  EXPECT_EQ(R(1), 0) << "the rest of the run does not run";
  EXPECT_EQ(Message(), Lines{">"});
  EXPECT_EQ(view.errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(References, MsgAppendFailureTest,
                         ::testing::Values("%12a", "#12a", "#5", "#0", "$6", "$99999999999",
                                           "$2x"));

TEST_F(MsgAppendTest, AMissingMessageLineIsAFailure) {
  G().MutableView().Message.clear();  // as the echo of a phrase leaves it
  EXPECT_FALSE(Run({"msg+ texto", "reg 1,1"}));
  EXPECT_EQ(R(1), 0);
  EXPECT_TRUE(Message().empty());

  Exec("msg= a");
  S().MessageLine = 1;
  EXPECT_FALSE(Run({"msg+ texto"}));
  EXPECT_EQ(Message(), Lines{"a"});
}

// ---- defmsg ---------------------------------------------------------------------------------

struct DefmsgCase {
  std::string args;
  Lines list;
};

class DefmsgTest : public TextTest, public ::testing::WithParamInterface<DefmsgCase> {};

TEST_P(DefmsgTest, ChangesTheListInMemoryOnly) {
  folder.Data(".msg", {"a", "b", "c", "d"});
  G();
  const std::string file = folder.ReadRaw("jogo.msg");
  Exec("defmsg " + GetParam().args);
  EXPECT_EQ(S().MessageList, GetParam().list);
  EXPECT_EQ(folder.ReadRaw("jogo.msg"), file);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DefmsgTest,
    ::testing::Values(DefmsgCase{std::string("-1,Olá"_w), {"a", "b", "c", "d", std::string("Olá"_w)}},
                      DefmsgCase{std::string("3,Olá"_w), {"a", "b", "c", std::string("Olá"_w)}},
                      DefmsgCase{"0, x,y", {" x,y", "b", "c", "d"}},
                      DefmsgCase{"4,fora", {"a", "b", "c", "d"}},
                      DefmsgCase{"-2,fora", {"a", "b", "c", "d"}},
                      DefmsgCase{"1,", {"a", "", "c", "d"}}));

}  // namespace
}  // namespace mvx::test
