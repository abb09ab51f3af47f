// Screen links ("link", "zeralinks"), the suggestion commands and a press on a suggestion line.
#include <gtest/gtest.h>

#include "parser/messages.h"
#include "text_fixture.h"

namespace mvx::test {
namespace {

// Builds a TLink field by field, taking its arguments in the order the "link" line gives them.
TLink Link(std::uint8_t active, int x, int y, int width, int height, std::uint8_t cursor,
           std::uint8_t action, const std::string& parameter) {
  TLink l;
  l.active = active;
  l.x = x;
  l.y = y;
  l.width = width;
  l.height = height;
  l.cursorKind = cursor;
  l.action = action;
  l.parameter = parameter;
  return l;
}

// Compares one field at a time, so a failure names the exact field that differs.
void ExpectLink(const TLink& got, const TLink& want) {
  EXPECT_EQ(got.active, want.active);
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
  EXPECT_EQ(got.width, want.width);
  EXPECT_EQ(got.height, want.height);
  EXPECT_EQ(got.cursorKind, want.cursorKind);
  EXPECT_EQ(got.action, want.action);
  EXPECT_EQ(got.parameter, want.parameter);
}

struct LinkCase {
  std::string line;
  int n;
  TLink link;
};

class LinkLineTest : public TextTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkLineTest, FillsTheRecord) {
  // Names register 8 so that a number field can be given by name; the second case reads "largura"
  // as 120.
  Exec("def 8,largura");
  R(8) = 120;
  // What the line does not reach stays as it was.
  S().Links[static_cast<std::size_t>(GetParam().n)] = Link(0, 1, 2, 3, 4, 5, 6, "velho");
  Exec(GetParam().line);
  // Every in-range line is expected to make its link the hovered one, even when it stops before
  // filling the record.
  EXPECT_EQ(S().HoverLink, GetParam().n);
  ExpectLink(S().Links[static_cast<std::size_t>(GetParam().n)], GetParam().link);
}

// A field is read only when a "," follows it. Reading stops at the first field left empty, and the
// rest of the record keeps its seed, including active. Only a line that reaches the parameter sets
// active to 1. The parameter is trimmed but keeps inner commas, and numbers keep their low 8 bits
// (257 becomes 1, 266 becomes 10).
INSTANTIATE_TEST_SUITE_P(
    Lines, LinkLineTest,
    ::testing::Values(
        // Width before height in the line; the record keeps both.
        LinkCase{"link 2,10,20,100,50,3,1,sala", 2, Link(1, 10, 20, 100, 50, 3, 1, "sala")},
        LinkCase{"link   2 , 10,20,largura,50,3,9,abra a porta, depois  ", 2,
                 Link(1, 10, 20, 120, 50, 3, 9, "abra a porta, depois")},
        // No further ",": every number field is empty and "5" is the parameter.
        LinkCase{"link 3,5", 3, Link(1, 0, 0, 0, 0, 0, 0, "5")},
        LinkCase{"link 4,7,", 4, Link(0, 7, 2, 3, 4, 5, 6, "velho")},
        LinkCase{"link 4,7,8,9,10,11,", 4, Link(0, 7, 8, 9, 10, 11, 6, "velho")},
        LinkCase{"link 4,7,8,9,10,11,12,", 4, Link(0, 7, 8, 9, 10, 11, 12, "velho")},
        LinkCase{"link 9,0,0,1,1,257,266,x", 9, Link(1, 0, 0, 1, 1, 1, 10, "x")},  // low 8 bits
        LinkCase{"link 0,", 0, Link(0, 1, 2, 3, 4, 5, 6, "velho")}));

// "off" and "on" touch only the active flag. "zeralinks" clears that flag on every record but
// keeps the other fields, so "on" afterwards brings back the whole link.
TEST_F(TextTest, OffAndOnKeepTheFields) {
  Exec("link 4,10,20,30,40,2,3,porta");
  Exec("link 4,off");
  ExpectLink(S().Links[4], Link(0, 10, 20, 30, 40, 2, 3, "porta"));
  Exec("link  4,on ");  // the blanks around the argument go
  ExpectLink(S().Links[4], Link(1, 10, 20, 30, 40, 2, 3, "porta"));
  Exec("zeralinks");
  for (const TLink& l : S().Links) EXPECT_EQ(l.active, 0);
  Exec("link 4,on");
  ExpectLink(S().Links[4], Link(1, 10, 20, 30, 40, 2, 3, "porta"));
}

// Index 9 is valid, as a case above shows; 10 and -1 lie outside the table.
TEST_F(TextTest, ALinkNumberOutOfRangeChangesNothing) {
  // HoverLink is first moved to 6, so any out-of-range line that took effect would show up as a
  // different hover.
  Exec("link 6,off");
  for (const char* line : {"link 10,1,1,1,1,1,1,x", "link -1,on", "link 10,off"}) {
    SCOPED_TRACE(line);
    Exec(line);
    EXPECT_EQ(S().HoverLink, 6);
    for (const TLink& l : S().Links) {
      EXPECT_EQ(l.active, 0);
      EXPECT_EQ(l.parameter, "");
    }
  }
}

// ---- suggestion commands --------------------------------------------------------------------

using Three = std::array<std::string, 3>;

// Line numbers 1 to 3 go to indices 0 to 2, and a register name ("dois") is accepted as the
// number. A caption keeps its commas and a script keeps its leading blank. Numbers 4 and 0 change
// nothing.
TEST_F(TextTest, SgtSetsCaptionsAndScripts) {
  ASSERT_TRUE(Run({"def 5,dois", "reg dois,2", "sgt= 1,Ir ao norte", "sgt# 1,norte",
                   "sgt= dois,Olhar, de perto", "sgt# 3, sala.scpt", "sgt= 4,nada", "sgt# 0,nada",
                   "sgt= 3", "sgt# 2,"}));
  EXPECT_EQ(G().View().Suggestions, (Three{"Ir ao norte", "Olhar, de perto", ""}));
  EXPECT_EQ(S().SuggestionScripts, (Three{"norte", "", " sala.scpt"}));
  EXPECT_TRUE(view.Saw(ViewPart::Suggestions));
}

struct ClearCase {
  std::string arg;
  Three captions;
};

class SgtClearTest : public TextTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(SgtClearTest, ClearsOneOrAll) {
  Exec("def 7,um");
  R(7) = 1;
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    Exec("sgt= " + n + ",c" + n);
    Exec("sgt# " + n + ",s" + n);
  }
  Exec("sgt$" + GetParam().arg);
  EXPECT_EQ(G().View().Suggestions, GetParam().captions);
  Three scripts = GetParam().captions;
  for (std::string& s : scripts)
    if (!s.empty()) s[0] = 's';
  EXPECT_EQ(S().SuggestionScripts, scripts);
}

INSTANTIATE_TEST_SUITE_P(Arguments, SgtClearTest,
                         ::testing::Values(ClearCase{" 2", {"c1", "", "c3"}},
                                           ClearCase{" $3", {"c1", "c2", ""}},
                                           ClearCase{" 0", {"", "", ""}},
                                           ClearCase{" x", {"", "", ""}},
                                           ClearCase{" um", {"", "", ""}},  // no register names
                                           ClearCase{" 4", {"c1", "c2", "c3"}},
                                           ClearCase{" -1", {"c1", "c2", "c3"}},
                                           ClearCase{"", {"c1", "c2", "c3"}}));

// ---- a press on a suggestion line -----------------------------------------------------------

class SuggestionPressTest : public TextTest {
 protected:
  void SetUp() override {
    folder.Script("sala", {"inc 50", "sgt= 2,de novo"});
    G();
  }
  // Writes a caption and a script straight into 0-based slot n, with no "sgt" command involved.
  void Offer(int n, const std::string& caption, const std::string& script) {
    G().MutableView().Suggestions[static_cast<std::size_t>(n)] = caption;
    S().SuggestionScripts[static_cast<std::size_t>(n)] = script;
  }
  // The press as the window delivers it; counts the turns to the Visor page.
  bool Press(int n) {
    bool counted = false;
    // The press runs inside HandleEvent, as a window event would. The callback counts each turn to
    // the Visor page, and the return value says whether the press counted.
    EXPECT_TRUE(G().HandleEvent([&] {
      counted = Sg1MouseDown(G(), n, [this] { ++visorShown; });
    }));
    return counted;
  }
  int visorShown = 0;
};

// An empty caption means the press is not counted, no Visor is shown and the script does not run.
TEST_F(SuggestionPressTest, ALineWithoutCaptionIgnoresThePress) {
  Offer(0, "", "sala");
  EXPECT_FALSE(Press(0));
  EXPECT_EQ(visorShown, 0);
  EXPECT_EQ(R(50), 0);
}

// A caption without a script still counts and shows the Visor, but it runs nothing, so every
// suggestion stays.
TEST_F(SuggestionPressTest, ACaptionWithoutScriptOnlyShowsTheVisor) {
  Offer(1, "Olhar", "");
  Offer(2, "Outro", "sala");
  EXPECT_TRUE(Press(1));
  EXPECT_EQ(visorShown, 1);
  EXPECT_EQ(R(50), 0);
  EXPECT_EQ(G().View().Suggestions, (Three{"", "Olhar", "Outro"})) << "no run cleared them";
}

TEST_F(SuggestionPressTest, TheScriptRunsAndTheSuggestionsGo) {
  for (const char* script : {"sala", "sala.scpt", "  sala.scpt "}) {
    SCOPED_TRACE(script);
    Offer(0, "Ir", script);
    Offer(2, "Ficar", "outro");
    const std::int32_t before = R(50);
    EXPECT_TRUE(Press(0));
    EXPECT_EQ(R(50), before + 1);
    EXPECT_EQ(S().CurrentScriptName, "sala");
    // The run cleared them all; the script offered one again.
    EXPECT_EQ(G().View().Suggestions, (Three{"", "de novo", ""}));
    EXPECT_EQ(S().SuggestionScripts, (Three{"", "", ""}));
  }
  EXPECT_EQ(visorShown, 3);
}

// A script that cannot be found reports no error and clears nothing, though the press still counts
// and shows the Visor.
TEST_F(SuggestionPressTest, AScriptThatIsNowhereDoesNothingSilently) {
  Offer(0, "Ir", "nenhum.scpt");
  EXPECT_TRUE(Press(0));
  EXPECT_EQ(visorShown, 1);
  EXPECT_TRUE(view.errors.empty());
  EXPECT_EQ(G().View().Suggestions[0], "Ir");
}

TEST(SuggestionScriptName, TrimsAndDropsTheExtension) {
  // When ".scpt" appears anywhere, the last five characters are removed. For example, "x.scptab"
  // has ".scpt" inside it, so it loses "cptab" and becomes "x.s".
  const std::pair<const char*, const char*> rows[] = {
      {"sala", "sala"},  {" sala ", "sala"}, {"sala.scpt", "sala"},
      {"a.scpt ", "a"},  {".scpt", ""},      {"x.scptab", "x.s"},  // the last five go, wherever
  };
  for (const auto& [given, name] : rows) EXPECT_EQ(SuggestionScriptName(given), name) << given;
}

}  // namespace
}  // namespace mvx::test
