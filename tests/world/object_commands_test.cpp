// The object commands: taking, dropping and putting with their built-in answers, the plain
// moves, creating objects and changing their records, flags, tests, counts and lists.
#include <gtest/gtest.h>

#include "world_fixture.h"

namespace mvx::test {
namespace {

// Word of the chest. It is shared by the chest's own record and by the place line of every object
// lying in it.
const std::string kBau = std::string("BAÚ"_w);

// The player is in "sala": a knife and a box here, a coin and a stone in the open chest here, a
// key carried, a book in the kitchen.
std::vector<Obj> Sala() {
  // Flag meanings as the tests below use them: 1 carried, 2 inside a container, 3 feminine, 5
  // closed, 7 plural and 8 hidden.
  return {{"FACA", "uma faca", "sala", Flags({}), "1"},
          {"CAIXA", "uma caixa", "sala", Flags({3}), "5"},
          {"MOEDA", "uma moeda", kBau, Flags({2}), "1"},
          {kBau, std::string("um baú"_w), "sala", Flags({}), "10"},
          {"CHAVE", "uma chave", "jog1", Flags({1}), "1"},
          {"PEDRA", "uma pedra", kBau, Flags({}), "1"},
          {"LIVRO", "um livro", "cozinha", Flags({}), "1"}};
}
// The 0-based record index of each object in Sala(). Numeric object arguments such as "3" use
// these indices, while tray slots and the obj1 and obj2 registers hold index plus one.
enum { kFaca, kCaixa, kMoeda, kBauObj, kChave, kPedra, kLivro };

class ObjectCommandsTest : public WorldTest {
 protected:
  // Writes the objects, enters "sala" without running anything, and lets the player carry ten.
  void Start(const std::vector<Obj>& objects = Sala()) {
    Objects(objects);
    // Five nouns. ESPADA is a noun with no object record, and the "Isso não existe." cases rely on
    // that.
    folder.Data(".plr", {"FACA", "CAIXA", "MOEDA", "CHAVE", "ESPADA"});
    S().CurrentLocation = "sala";
    // Register 2 is the carrying capacity and register 3 the count of things carried, as
    // XPegWithNoCapacity shows.
    R(2) = 10;
  }
  // Each object record is ten lines long, so field f of object k sits at k*10+f.
  void SetFlags(int k, const std::string& flags) { S().ObjectList[k * 10 + kObjFlags] = flags; }
  void SetPlace(int k, const std::string& place) { S().ObjectList[k * 10 + kObjPlace] = place; }
};

// ---- pega and solta ------------------------------------------------------------------------

TEST_F(ObjectCommandsTest, PegaTwiceCountsTwiceAndTheTraysWaitForObjs) {
  std::vector<Obj> objects = Sala();
  objects[kFaca].flags = Flags({8});
  objects[kFaca].picture = "faca.bmp";
  Start(objects);
  Picture("faca.bmp", Solid(2, 2, qRgb(0, 0, 255)));
  // pega counts up on every call, even for something already carried. It sets flag 1 and clears
  // flag 8, and it redraws no tray.
  ASSERT_TRUE(Run({"pega faca", "pega faca"}));
  EXPECT_EQ(R(3), 2);
  EXPECT_EQ(Place(kFaca), "jog1");
  EXPECT_EQ(FlagsOf(kFaca), Flags({1}));
  EXPECT_EQ(view.trayRepaints, 0);
  EXPECT_EQ(S().PlayerTraySlots[0], 0);
  EXPECT_TRUE(G().View().Message.empty()) << "pega gives no answer";

  // "objs loc" repaints only the location tray, so the player slot stays 0 until "objs jog" writes
  // FACA's record number plus one.
  ASSERT_TRUE(Run({"objs loc"}));
  EXPECT_EQ(view.trayRepaints, 1);
  EXPECT_EQ(S().PlayerTraySlots[0], 0);
  ASSERT_TRUE(Run({"objs jog"}));
  EXPECT_EQ(view.trayRepaints, 2);
  EXPECT_EQ(S().PlayerTraySlots[0], kFaca + 1);
}

TEST_F(ObjectCommandsTest, TheOtherWordsTakeAndDropTheSame) {
  Start();
  for (const char* word : {"pega", "pegue", "pegar"}) {
    // The book is reset to the kitchen before each word, which shows that pega takes an object
    // from anywhere, not just from the current location.
    SetPlace(kLivro, "cozinha");
    SetFlags(kLivro, Flags({2, 8}));
    ASSERT_TRUE(Line(std::string(word) + " livro"));
    EXPECT_EQ(Place(kLivro), "jog1") << word;
    EXPECT_EQ(FlagsOf(kLivro), Flags({1, 2})) << word << ": flag 2 is not touched";
  }
  for (const char* word : {"solta", "soltar", "solte"}) {
    SetFlags(kLivro, Flags({1, 2, 8}));
    ASSERT_TRUE(Line(std::string(word) + " livro"));
    EXPECT_EQ(Place(kLivro), "sala") << word;
    EXPECT_EQ(FlagsOf(kLivro), Flags({2})) << word;
  }
  // Three takes and three drops cancel out in the count.
  EXPECT_EQ(R(3), 0);
}

TEST_F(ObjectCommandsTest, SoltaChecksNothing) {
  Start();
  ASSERT_TRUE(Run({"solta faca", "solta livro"}));
  // Two drops from a count of 0 give -2. The book, which lay in the kitchen, ends up in the
  // current location.
  EXPECT_EQ(R(3), -2) << "not carried, counted down all the same";
  EXPECT_EQ(Place(kLivro), "sala");
}

TEST_F(ObjectCommandsTest, PegaAndSoltaOfNothingDoNothing) {
  Start();
  const std::vector<std::string> before = S().ObjectList;
  // Each argument names no object: "espada" is a noun without a record, "faca,caixa" is taken
  // whole, and 7 is one past the last index, 6.
  ASSERT_TRUE(Run({"pega espada", "pega faca,caixa", "pega", "solta 7", "solte"}));
  EXPECT_EQ(S().ObjectList, before);
  EXPECT_EQ(R(3), 0);
  EXPECT_TRUE(G().View().Message.empty());
}

// ---- x_peg -------------------------------------------------------------------------------------

TEST_F(ObjectCommandsTest, XPegTakesWhatLiesHere) {
  std::vector<Obj> objects = Sala();
  // x_peg clears flag 8 and leaves flag 9 alone, while adding flag 1.
  objects[kFaca].flags = Flags({8, 9});
  Start(objects);
  // Starting the count at 1 shows x_peg adds one to it, and the two repaints show it redraws both
  // trays.
  R(3) = 1;
  ASSERT_TRUE(Line("x_peg faca"));
  EXPECT_EQ(Shown(), "Ok.");
  EXPECT_EQ(Place(kFaca), "jog1");
  EXPECT_EQ(FlagsOf(kFaca), Flags({1, 9}));
  EXPECT_EQ(R(3), 2);
  EXPECT_EQ(view.trayRepaints, 2);
}

struct AnswerCase {
  const char* what;
  std::string line;
  std::string answer;
};

class XPegAnswers : public ObjectCommandsTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(XPegAnswers, RefusesWithoutChange) {
  Start();
  // PEDRA keeps flag 2 but its container word matches no record, so it is found in no container.
  SetPlace(kPedra, "GAVETA");  // no such container
  SetFlags(kPedra, Flags({2}));
  SetPlace(kLivro, "sala");  // lying here, but marked carried
  SetFlags(kLivro, Flags({1}));
  const std::vector<std::string> before = S().ObjectList;
  ASSERT_TRUE(Line(GetParam().line));
  EXPECT_EQ(Shown(), GetParam().answer);
  EXPECT_EQ(S().ObjectList, before);
  EXPECT_EQ(R(3), 0);
  EXPECT_EQ(view.trayRepaints, 0);
}

// The answers come from checks in this order: no object, already carried, then not visible here.
INSTANTIATE_TEST_SUITE_P(
    Refusals, XPegAnswers,
    ::testing::Values(
        AnswerCase{"unknown", "x_peg espada", std::string("Isso não existe."_w)},
        AnswerCase{"no argument", "x_peg", std::string("Isso não existe."_w)},
        AnswerCase{"carried", "x_peg chave", std::string("Você já tem uma chave."_w)},
        AnswerCase{"in no container", "x_peg pedra", std::string("Não vejo uma pedra."_w)},
        AnswerCase{"marked carried while lying here", "x_peg livro",
                   std::string("Não vejo um livro."_w)}),
    [](const ::testing::TestParamInfo<AnswerCase>& c) {
      std::string n = c.param.what;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST_F(ObjectCommandsTest, XPegOfSomethingElsewhereIsNotHere) {
  Start();
  ASSERT_TRUE(Line("x_peg livro"));
  EXPECT_EQ(Shown(), std::string("Não vejo um livro."_w));
  EXPECT_EQ(Place(kLivro), "cozinha");
}

TEST_F(ObjectCommandsTest, XPegWithNoCapacityRefusesEvenEmptyHanded) {
  Start(Sala());
  // The check compares register 3 with register 2, not what is actually held. With 0 and 0, and
  // with 2 and 2, x_peg refuses; with 1 and 2 it takes.
  R(2) = 0;
  SetPlace(kChave, "sala");
  SetFlags(kChave, Flags({}));
  ASSERT_TRUE(Line("x_peg faca"));
  EXPECT_EQ(Shown(), std::string("Você não consegue carregar mais nada."_w));
  EXPECT_EQ(Place(kFaca), "sala");

  R(2) = 2;
  R(3) = 2;
  ASSERT_TRUE(Line("x_peg faca"));
  EXPECT_EQ(Shown(), std::string("Você não consegue carregar mais nada."_w));
  R(3) = 1;
  ASSERT_TRUE(Line("x_peg faca"));
  EXPECT_EQ(Shown(), "Ok.");
}

TEST_F(ObjectCommandsTest, XPegTakesACoinOutOfAnOpenChest) {
  Start();
  // The coin lies in the open chest, which lies here, so it can be taken. Only flag 1 is added and
  // the count goes from 0 to 1.
  ASSERT_TRUE(Line("x_peg moeda"));
  EXPECT_EQ(Shown(), "Ok.");
  EXPECT_EQ(Place(kMoeda), "jog1");
  EXPECT_EQ(FlagsOf(kMoeda), Flags({1, 2})) << "flag 2 is left set";
  EXPECT_EQ(R(3), 1);
}

TEST_F(ObjectCommandsTest, XPegTakesFromAContainerThePlayerCarries) {
  Start();
  // A container the player carries counts like one lying here.
  SetPlace(kBauObj, "jog1");
  SetFlags(kBauObj, Flags({1}));
  ASSERT_TRUE(Line("x_peg moeda"));
  EXPECT_EQ(Shown(), "Ok.");
  EXPECT_EQ(Place(kMoeda), "jog1");
}

TEST_F(ObjectCommandsTest, XPegInAClosedChestDoesNotExistHere) {
  Start();
  // Flag 5 closes the chest, and the coin inside is then reported as absent rather than unseen.
  SetFlags(kBauObj, Flags({5}));
  ASSERT_TRUE(Line("x_peg moeda"));
  EXPECT_EQ(Shown(), std::string("Não existe uma moeda por aqui."_w));
  EXPECT_EQ(Place(kMoeda), kBau);

  // Changing the description and setting flag 7 shows that the answer uses the description and
  // switches to the plural verb.
  S().ObjectList[kMoeda * 10 + kObjDescription] = "moedas";
  SetFlags(kMoeda, Flags({2, 7}));
  ASSERT_TRUE(Line("x_peg moeda"));
  EXPECT_EQ(Shown(), std::string("Não existem moedas por aqui."_w));
}

TEST_F(ObjectCommandsTest, XPegUsesTheLastRecordWithTheContainersWord) {
  std::vector<Obj> objects = Sala();
  // A second record with the chest's word lies in porao. The lookup takes this later record, so
  // the coin's container seems to be elsewhere.
  objects.push_back({kBau, "outro", "porao", Flags({}), "10"});
  Start(objects);
  ASSERT_TRUE(Line("x_peg moeda"));
  EXPECT_EQ(Shown(), std::string("Não vejo uma moeda."_w));
  EXPECT_EQ(Place(kMoeda), kBau);
}

// ---- x_poe -------------------------------------------------------------------------------------

TEST_F(ObjectCommandsTest, XPoePutsACarriedKnifeDownAndIntoTheBox) {
  Start();
  // x_poe first puts the carried knife down, bringing the count from 1 to 0, and then puts it in
  // the box with flag 2. Each step repaints both trays, giving four.
  ASSERT_TRUE(Run({"pega faca", "x_poe faca,caixa"}));
  EXPECT_EQ(Shown(), "Ok.");
  EXPECT_EQ(Place(kFaca), "CAIXA");
  EXPECT_EQ(FlagsOf(kFaca), Flags({2}));
  EXPECT_EQ(R(3), 0);
  EXPECT_EQ(view.trayRepaints, 4) << "once after putting it down, once after putting it in";
}

TEST_F(ObjectCommandsTest, XPoeOfEqualSizesLeavesTheKnifeHere) {
  Start();
  // Sizes 1 and 1 are refused, so the object must be strictly smaller. The put-down has already
  // happened, though, so the knife stays in sala.
  S().ObjectList[kCaixa * 10 + kObjSize] = "1";
  ASSERT_TRUE(Run({"pega faca", "x_poe faca,caixa"}));
  EXPECT_EQ(Shown(), std::string("Não cabe dentro."_w));
  EXPECT_EQ(Place(kFaca), "sala");
  EXPECT_EQ(FlagsOf(kFaca), Flags({}));
  EXPECT_EQ(R(3), 0);
}

TEST_F(ObjectCommandsTest, XPoeIntoAClosedContainerNamesItsGender) {
  Start();
  SetFlags(kCaixa, Flags({3, 5}));
  ASSERT_TRUE(Line("x_poe faca,caixa"));
  EXPECT_EQ(Shown(), std::string("Não dá, ela está fechada."_w));
  SetFlags(kBauObj, Flags({5}));
  // "0x3" reaches the chest, record 3. It lacks flag 3, so the answer is masculine.
  ASSERT_TRUE(Line("x_poe faca,0x3"));
  EXPECT_EQ(Shown(), std::string("Não dá, ele está fechado."_w));
  EXPECT_EQ(Place(kFaca), "sala");
}

TEST_F(ObjectCommandsTest, XPoeIntoACarriedContainer) {
  Start();
  // The box is carried. The knife still lying here is enough, and only the box counts in register
  // 3.
  ASSERT_TRUE(Run({"pega caixa", "x_poe faca,caixa"}));
  EXPECT_EQ(Shown(), "Ok.");
  EXPECT_EQ(Place(kFaca), "CAIXA");
  EXPECT_EQ(R(3), 1);
}

TEST_F(ObjectCommandsTest, XPoeRefusals) {
  Start();
  const std::vector<std::string> before = S().ObjectList;
  const std::string none = std::string("Isso não existe."_w);
  struct Case {
    std::string line, answer;
  };
  // Missing or unknown objects or containers give one answer. An object or container that is not
  // here is named in a "Não vejo" answer.
  for (const Case& c : std::vector<Case>{
           {"x_poe faca", none},
           {"x_poe faca,", none},
           {"x_poe espada,caixa", none},
           {"x_poe faca,espada", none},
           {"x_poe", none},
           // The object must lie here, and the container lie here or be carried.
           {"x_poe livro,caixa", std::string("Não vejo um livro."_w)},
           {"x_poe moeda,caixa", std::string("Não vejo uma moeda."_w)},
           {"x_poe faca,livro", std::string("Não vejo um livro."_w)},
       }) {
    ASSERT_TRUE(Line(c.line));
    EXPECT_EQ(Shown(), c.answer) << c.line;
  }
  EXPECT_EQ(S().ObjectList, before);
}

TEST_F(ObjectCommandsTest, XPoeWithASizeThatIsNoNumberFailsAfterPuttingDown) {
  Start();
  S().ObjectList[kCaixa * 10 + kObjSize] = "grande";
  ASSERT_TRUE(Line("pega faca"));
  // The bad size stops the line with an error that quotes it. The knife has already been put down
  // by then.
  EXPECT_FALSE(Line("x_poe faca,caixa"));
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_NE(view.errors[0].find("grande"), std::string::npos);
  EXPECT_EQ(Place(kFaca), "sala");
  EXPECT_EQ(R(3), 0);

  // Blanks after the number, a "$", a hexadecimal form, an empty field and a value too large for
  // 32 bits all fail as sizes.
  for (const char* size : {"", "5 ", "$5", "0x5", "99999999999"}) {
    S().ObjectList[kCaixa * 10 + kObjSize] = size;
    EXPECT_FALSE(Line("x_poe faca,caixa")) << "size '" << size << "'";
  }
  // A leading blank and a plus sign are accepted, and knife size 1 is below 2, so the knife goes
  // in.
  S().ObjectList[kCaixa * 10 + kObjSize] = " +2";
  EXPECT_TRUE(Line("x_poe faca,caixa"));
  EXPECT_EQ(Place(kFaca), "CAIXA");
}

TEST_F(ObjectCommandsTest, XPoeComparesSizesAsNumbers) {
  Start();
  // The sizes are compared as numbers, so -3 is below -2.
  S().ObjectList[kFaca * 10 + kObjSize] = "-3";
  S().ObjectList[kCaixa * 10 + kObjSize] = "-2";
  ASSERT_TRUE(Line("x_poe faca,caixa"));
  EXPECT_EQ(Shown(), "Ok.");
}

// ---- x_slt -------------------------------------------------------------------------------------

TEST_F(ObjectCommandsTest, XSltDropsWhatIsCarried) {
  Start();
  // Flags 1 and 8 are cleared and flag 3 is kept.
  SetFlags(kChave, Flags({1, 8, 3}));
  R(3) = 1;
  ASSERT_TRUE(Line("x_slt chave"));
  EXPECT_EQ(Shown(), "Ok.");
  EXPECT_EQ(Place(kChave), "sala");
  EXPECT_EQ(FlagsOf(kChave), Flags({3}));
  EXPECT_EQ(R(3), 0);
  EXPECT_EQ(view.trayRepaints, 2);

  ASSERT_TRUE(Line("x_slt chave"));
  EXPECT_EQ(Shown(), std::string("Você não tem uma chave."_w));
  ASSERT_TRUE(Line("x_slt espada"));
  EXPECT_EQ(Shown(), std::string("Isso não existe."_w));
  EXPECT_EQ(R(3), 0);
}

TEST_F(ObjectCommandsTest, AnswersOfAShortMessageListStillNameTheObject) {
  folder.Data(".msg", {"zero", "nada"});
  Start();
  ASSERT_TRUE(Line("x_slt faca"));
  EXPECT_EQ(Shown(), "uma faca.");
  ASSERT_TRUE(Line("x_slt espada"));
  EXPECT_EQ(Shown(), "nada");
}

// ---- crie, defobj, posobj ----------------------------------------------------------------------

TEST_F(ObjectCommandsTest, CrieKeepsTheWordAsWritten) {
  Start();
  const std::size_t lines = S().ObjectList.size();
  // Only one record is added: the repeated "lanterna" and the existing FACA add none. The new
  // record keeps the word in lower case, has twenty clear flags, and has "1" in its next two
  // lines.
  ASSERT_TRUE(Run({"crie lanterna", "criar lanterna", "crie FACA"}));
  ASSERT_EQ(S().ObjectList.size(), lines + 10);
  const std::vector<std::string> record(S().ObjectList.begin() + static_cast<long>(lines),
                                        S().ObjectList.end());
  EXPECT_EQ(record, (std::vector<std::string>{"lanterna", "", "", "....................", "1",
                                              "1", "", "", "", ""}));
  EXPECT_EQ(S().NounList.back(), "lanterna");
  EXPECT_EQ(S().NounList.size(), 6u);

  // Word lookups upper-case their argument, so the lower-case word is never matched, but index 7
  // still reaches the record.
  ASSERT_TRUE(Line("x_peg lanterna"));
  EXPECT_EQ(Shown(), std::string("Isso não existe."_w)) << "references are upper-cased";
  ASSERT_TRUE(Line("pega 7"));
  EXPECT_EQ(S().ObjectList[lines + kObjPlace], "jog1");
}

TEST_F(ObjectCommandsTest, CrieAddsOnlyANounThatIsMissing) {
  Start();
  ASSERT_TRUE(Run({"crie ESPADA", "criar ESCUDO", "crie"}));
  // Seven records plus ESPADA and ESCUDO make nine records of ten lines. ESCUDO is the only noun
  // added.
  EXPECT_EQ(S().ObjectList.size(), 90u);
  EXPECT_EQ(S().NounList, (std::vector<std::string>{"FACA", "CAIXA", "MOEDA", "CHAVE", "ESPADA",
                                                    "ESCUDO"}));
  ASSERT_TRUE(Line("x_peg espada"));
  // The new record has an empty description and no place, so the refusal leaves only the blank
  // where the description goes.
  EXPECT_EQ(Shown(), std::string("Não vejo ."_w)) << "a new object lies nowhere";
}

TEST_F(ObjectCommandsTest, DefobjWritesALineOfTheRecord) {
  Start();
  // The line number can come from a named register; here it holds 1, the description line.
  S().Registers.SetName(70, "linha");
  R(70) = 1;
  ASSERT_TRUE(Run({"defobj caixa,linha,uma caixa velha, de pinho", "defobj faca,5"}));
  EXPECT_EQ(S().ObjectField(kCaixa, kObjDescription), "uma caixa velha, de pinho");
  EXPECT_EQ(S().ObjectField(kFaca, kObjWord), "5") << "no second comma: line 0 := the rest";
  // A line number beyond the record writes into the next one.
  ASSERT_TRUE(Line("defobj 0,12,porao"));
  EXPECT_EQ(Place(kCaixa), "porao");
  ASSERT_TRUE(Line("defobj 0,6,faca.bmp"));
  EXPECT_EQ(S().ObjectField(kFaca, kObjPicture), "faca.bmp");
  ASSERT_TRUE(Line("defobj 0,6,"));
  EXPECT_EQ(S().ObjectField(kFaca, kObjPicture), "");
}

TEST_F(ObjectCommandsTest, DefobjBeyondTheListFails) {
  Start();
  EXPECT_TRUE(Line("defobj livro,9,x"));
  EXPECT_FALSE(Line("defobj livro,10,x"));
  EXPECT_FALSE(Line("defobj faca,-1,x"));
  EXPECT_EQ(view.errors.size(), 2u);
  // An unknown object, or a missing line field, does nothing and does not fail.
  EXPECT_TRUE(Line("defobj espada,10,x")) << "no object: nothing";
  EXPECT_TRUE(Line("defobj faca")) << "no object reference in the first field";
}

TEST_F(ObjectCommandsTest, PosobjMovesWithoutCountingOrRedrawing) {
  Start();
  SetFlags(kChave, Flags({1, 2, 3, 8}));
  R(3) = 1;
  // "loc" resolves to the current location. Flags 1, 2 and 8 are cleared and flag 3 is kept, and
  // the place is taken whole, blank included.
  ASSERT_TRUE(Run({"posobj chave,loc", "posobj livro,porao", "posobj moeda,sala grande"}));
  EXPECT_EQ(Place(kChave), "sala");
  EXPECT_EQ(FlagsOf(kChave), Flags({3}));
  EXPECT_EQ(Place(kLivro), "porao");
  EXPECT_EQ(Place(kMoeda), "sala grande");
  EXPECT_EQ(FlagsOf(kMoeda), Flags({}));
  EXPECT_EQ(R(3), 1);
  EXPECT_EQ(view.trayRepaints, 0);
  EXPECT_TRUE(G().View().Message.empty());

  ASSERT_TRUE(Line("posobj espada,loc"));
  EXPECT_EQ(Shown(), std::string("Isso não existe."_w));
  G().MutableView().Message.clear();
  ASSERT_TRUE(Line("posobj faca,"));
  EXPECT_TRUE(G().View().Message.empty()) << "no place: nothing";
  EXPECT_EQ(Place(kFaca), "sala");
}

// ---- flags -------------------------------------------------------------------------------------

TEST_F(ObjectCommandsTest, SetbitAndResbit) {
  Start();
  // Only "setbit 20,faca" lasts for the knife. Flag 4 is reset, "uma faca" is no reference, 0 and
  // 21 lie outside 1 to 20, and the last line's obj1 register is still 0.
  ASSERT_TRUE(Run({"setbit 20,faca", "setbit 4,faca", "resbit 4,faca", "setbit 9,uma faca",
                   "setbit 0,faca", "setbit 21,faca", "setbit 5", "def 80,bit", "reg 80,6",
                   "setbit bit,obj1"}));
  EXPECT_EQ(FlagsOf(kFaca), Flags({20}));
  // With obj1 holding 2, the register named "bit" (6) sets flag 6 on CAIXA next to its flag 3.
  R(32) = 2;  // CAIXA
  ASSERT_TRUE(Line("setbit bit,obj1"));
  EXPECT_EQ(FlagsOf(kCaixa), Flags({3, 6}));
}

TEST_F(ObjectCommandsTest, AShortFlagsLineIsPaddedOnlyWhenTheFlagLiesBeyondIt) {
  Start();
  // The length is kept when the flag lies inside the line. A flag beyond it pads the line to
  // twenty characters with ".".
  SetFlags(kFaca, "X.");
  ASSERT_TRUE(Line("resbit 1,faca"));
  EXPECT_EQ(FlagsOf(kFaca), "..");
  ASSERT_TRUE(Line("setbit 5,faca"));
  EXPECT_EQ(FlagsOf(kFaca), "....X...............");
  SetFlags(kFaca, "");
  ASSERT_TRUE(Line("resbit 3,faca"));
  EXPECT_EQ(FlagsOf(kFaca), "....................");
}

struct FlagCase {
  std::string flags;
  std::string line;
  bool jumps;
};

class Ifbit : public ObjectCommandsTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(Ifbit, JumpsWhenTheFlagIsNotClear) {
  Start();
  SetFlags(kFaca, GetParam().flags);
  ASSERT_TRUE(Run({GetParam().line, "reg 49,1", ":sim"}));
  EXPECT_EQ(R(49), GetParam().jumps ? 0 : 1) << GetParam().flags << " / " << GetParam().line;
}

// Flags outside 1 to 20 never jump, even when every character is set.
INSTANTIATE_TEST_SUITE_P(
    Flags, Ifbit,
    ::testing::Values(FlagCase{"..X.", "ifbit 3,faca,:sim", true},
                      FlagCase{"..X.", "ifbit 3,faca,sim", true},
                      FlagCase{"..X.", "ifbit 2,faca,:sim", false},
                      FlagCase{"..X.", "ifbit 7,faca,:sim", false},  // missing reads "."
                      FlagCase{"..x.", "ifbit 3,faca,:sim", true},   // anything but "." is set
                      FlagCase{"..X.", "ifbit 3,faca", false},
                      FlagCase{"..X.", "ifbit 3,espada,:sim", false},
                      FlagCase{"XXXXXXXXXXXXXXXXXXXX", "ifbit 0,faca,:sim", false},
                      FlagCase{"XXXXXXXXXXXXXXXXXXXX", "ifbit 21,faca,:sim", false}));

// ---- tests on objects --------------------------------------------------------------------------

struct TestCase {
  std::string line;
  bool jumps;
};

class ObjectTests : public ObjectCommandsTest, public ::testing::WithParamInterface<TestCase> {};

TEST_P(ObjectTests, Jump) {
  Start();
  // The book lies here but has flag 1, so tests that need both the place and the flag tell it
  // apart.
  SetPlace(kLivro, "sala");  // lying here but marked carried
  SetFlags(kLivro, Flags({1}));
  R(32) = 1;  // FACA
  R(33) = 4;  // CHAVE
  ASSERT_TRUE(Run({GetParam().line, "reg 49,1", ":sim"}));
  EXPECT_EQ(R(49), GetParam().jumps ? 0 : 1) << GetParam().line;
}

// ifoloc needs the object lying here, uncarried and outside containers. ifojog needs it in "jog1",
// and ifoext needs an index from 0 to 6. ifodnt needs flag 2 and the exact container word, and
// ifobj1 and ifobj2 compare with the registers.
INSTANTIATE_TEST_SUITE_P(
    Tests, ObjectTests,
    ::testing::Values(
        TestCase{"ifoloc faca,:sim", true}, TestCase{"ifoloc chave,:sim", false},
        TestCase{"ifoloc livro,:sim", false}, TestCase{"ifoloc moeda,:sim", false},
        TestCase{"ifoloc espada,:sim", false}, TestCase{"ifoloc faca", false},
        TestCase{"ifojog chave,:sim", true}, TestCase{"ifojog faca,:sim", false},
        TestCase{"ifojog livro,:sim", false},
        TestCase{"ifoext faca,:sim", true}, TestCase{"ifoext 6,:sim", true},
        TestCase{"ifoext 7,:sim", false}, TestCase{"ifoext espada,:sim", false},
        TestCase{"ifodnt moeda,bau,:sim", false},  // BAU is not the word BAÚ
        TestCase{std::string("ifodnt moeda,baú,:sim"_w), true},
        TestCase{"ifodnt moeda,3,:sim", true},
        TestCase{"ifodnt pedra,3,:sim", false},  // flag 2 clear
        TestCase{"ifodnt moeda,faca,:sim", false}, TestCase{"ifodnt moeda,3", false},
        TestCase{"ifobj1 faca,:sim", true}, TestCase{"ifobj1 obj1,:sim", true},
        TestCase{"ifobj1 chave,:sim", false}, TestCase{"ifobj2 chave,:sim", true},
        TestCase{"ifobj2 faca,:sim", false}, TestCase{"ifobj2 espada,:sim", false}));

TEST_F(ObjectCommandsTest, IfodntFollowsTheCoinIntoTheChest) {
  std::vector<Obj> objects = Sala();
  objects[kMoeda].place = "sala";
  objects[kMoeda].flags = Flags({});
  Start(objects);
  // First the coin lies in sala; then it is moved into the chest by place alone, with flag 2 still
  // clear; finally x_poe puts it in and sets flag 2.
  const std::vector<std::string> test = {"ifodnt moeda,3,:dentro", "reg 49,1", "fim", ":dentro",
                                         "reg 49,2"};
  ASSERT_TRUE(Run(test));
  EXPECT_EQ(R(49), 1);
  SetPlace(kMoeda, kBau);
  ASSERT_TRUE(Run(test));
  EXPECT_EQ(R(49), 1) << "placed there by name only, flag 2 clear";
  SetPlace(kMoeda, "sala");
  ASSERT_TRUE(Run({"x_poe moeda,3"}));
  ASSERT_TRUE(Run(test));
  EXPECT_EQ(R(49), 2);
}

// ---- counts and lists --------------------------------------------------------------------------

TEST_F(ObjectCommandsTest, ContaCountsHereAndCarried) {
  Start();
  SetFlags(kCaixa, Flags({3, 8}));  // hidden: not counted here
  // CAIXA is hidden and the coin and stone are in the chest, which leaves two here. An unknown or
  // empty kind gives 0, and LastRegister follows the last register written.
  ASSERT_TRUE(Run({"conta 5,loc", "conta 6,jog", "def 7,n", "reg 7,9", "conta n,outro", "conta 8,"}));
  EXPECT_EQ(R(5), 2);  // FACA, BAÚ
  EXPECT_EQ(R(6), 1);
  EXPECT_EQ(R(7), 0);
  EXPECT_EQ(R(8), 0);
  EXPECT_EQ(S().LastRegister, 8);
}

struct ListCase {
  std::vector<Obj> objects;
  std::string line;
  std::string shown;
};

class Lists : public ObjectCommandsTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(Lists, Punctuation) {
  Start(GetParam().objects);
  // The list is added to the text already in the buffer and shown, and the buffer is emptied
  // afterwards.
  ASSERT_TRUE(Run({std::string("str= Você vê:"_w), GetParam().line}));
  EXPECT_EQ(Shown(), GetParam().shown);
  EXPECT_EQ(S().TextBuffer, "");
}

// Objects lying here with no flags. The hidden one, the one elsewhere and the carried ones below
// are left out of "list loc".
const Obj kA{"A", "a1", "sala"}, kB{"B", "b2", "sala"}, kC{"C", "c3", "sala"};
const Obj kHidden{"H", "oculto", "sala", Flags({8})};
const Obj kAway{"F", "longe", "porao"};
const Obj kHeld{"J", "na mao", "jog1", Flags({1})};
const Obj kHeldHidden{"K", "escondido", "jog1", Flags({1, 8})};

// No match leaves only the blank. One item gets a full stop, two are joined by "e", and longer
// lists use commas with "e" before the last.
INSTANTIATE_TEST_SUITE_P(
    Objects, Lists,
    ::testing::Values(
        ListCase{{kAway}, "list loc", std::string("Você vê: "_w)},
        ListCase{{kA}, "list loc", std::string("Você vê: a1."_w)},
        ListCase{{kA, kB}, "list loc", std::string("Você vê: a1 e b2."_w)},
        ListCase{{kA, kHidden, kAway, kB, kHeld, kC}, "list loc", std::string("Você vê: a1, b2 e c3."_w)},
        ListCase{{kA, kB, kC, {"D", "d4", "sala"}}, "list loc", std::string("Você vê: a1, b2, c3 e d4."_w)},
        ListCase{{kHeld, kA, kHeldHidden}, "list jog", std::string("Você vê: na mao."_w)}));

TEST_F(ObjectCommandsTest, ListOfAnythingElseOnlyAppendsTheBlank) {
  Start();
  // Only lower-case "loc" and "jog" name a tray. Anything else just adds the blank and shows
  // nothing.
  ASSERT_TRUE(Run({"str= abc", "list LOC"}));
  EXPECT_EQ(S().TextBuffer, "abc ");
  EXPECT_TRUE(G().View().Message.empty());
}

TEST_F(ObjectCommandsTest, ObjsRedrawsOneTray) {
  Start();
  // Only "loc" repaints a tray here. "outro" and the bare word add no repaint.
  ASSERT_TRUE(Run({"objs loc", "objs outro", "objs"}));
  EXPECT_EQ(view.trayRepaints, 1);
}

}  // namespace
}  // namespace mvx::test
