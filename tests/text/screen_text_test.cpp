// "print", "display", "sombra", "tfont=" and "mfont=": what they store and what they draw where.
#include <gtest/gtest.h>

#include "text_fixture.h"

namespace mvx::test {
namespace {

struct ShadowCase {
  std::string args;
  std::int32_t dx, dy;
  std::uint32_t colour;
};

class SombraTest : public TextTest, public ::testing::WithParamInterface<ShadowCase> {};

// Fields that the line does not reach keep these seed values, which the expectations use.
TEST_P(SombraTest, StoresWhatItReads) {
  // Fields the line does not reach keep these.
  S().ShadowDx = 7;
  S().ShadowDy = 8;
  S().ShadowColour = 0x123456;
  // An empty case sends the bare command word with no trailing blank.
  Exec("sombra" + std::string(GetParam().args.empty() ? "" : " ") + GetParam().args);
  EXPECT_EQ(S().ShadowDx, GetParam().dx);
  EXPECT_EQ(S().ShadowDy, GetParam().dy);
  EXPECT_EQ(S().ShadowColour, GetParam().colour);
}

// As with "link", a field is read only when a "," follows it. The colour is read as hex, and
// anything that is not a number becomes white; "$FF" gets a second "$" and so fails.
INSTANTIATE_TEST_SUITE_P(
    Lines, SombraTest,
    ::testing::Values(ShadowCase{"2,2", 2, 0, 2},  // the second field is empty: "2" is the colour
                      ShadowCase{"2,2,000000", 2, 2, 0},
                      ShadowCase{"0,0,0", 0, 0, 0},
                      ShadowCase{"-1,3,FF0000", -1, 3, 0xFF0000},
                      ShadowCase{"1,1,verde", 1, 1, 0xFFFFFF},  // not a number: white
                      ShadowCase{"1,1,$FF", 1, 1, 0xFFFFFF},    // "$" is put in front again
                      ShadowCase{"4,", 4, 8, 0x123456},         // stops after dx
                      ShadowCase{"4,5,", 4, 5, 0x123456},       // stops after dy
                      ShadowCase{"", 7, 8, 0x123456}));

struct FontCase {
  std::string args;
  FontSpec font;
};

// Builds the expected FontSpec field by field.
FontSpec Font(const char* face, int points, bool b, bool i, bool u, std::uint32_t colour) {
  FontSpec f;
  f.face = face;
  f.points = points;
  f.bold = b;
  f.italic = i;
  f.underline = u;
  f.colour = colour;
  return f;
}

class FontLineTest : public TextTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(FontLineTest, TfontSetsThePrintFont) {
  // Names register 6 so that the size can be given by name, as in the "tamanho" case.
  Exec("def 6,tamanho");
  R(6) = 20;
  Exec("tfont= " + GetParam().args);
  EXPECT_EQ(G().Fonts.Print, GetParam().font);
  // "tfont=" must leave the message area at its own default font.
  EXPECT_EQ(G().Fonts.Message, MessageAreaFont()) << "the message area keeps its own font";
}

TEST_P(FontLineTest, MfontSetsTheMessageAreaFont) {
  Exec("def 6,tamanho");
  R(6) = 20;
  Exec("mfont= " + GetParam().args);
  EXPECT_EQ(G().Fonts.Message, GetParam().font);
  EXPECT_EQ(G().Fonts.Print, ScreenFont());
  // Only "mfont=" is expected to tell the view that the message font changed.
  EXPECT_TRUE(view.Saw(ViewPart::MessageFont));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FontLineTest,
    ::testing::Values(
        FontCase{"12", Font("arial", 12, false, false, false, 0)},
        FontCase{"14,BiU,FF0000,verdana", Font("verdana", 14, true, false, true, 0xFF0000)},
        // No "," after the colour: the colour field is empty and the name is "$FF0000".
        FontCase{"10,biu,$FF0000", Font("$FF0000", 10, false, false, false, 0)},
        FontCase{"9,BIU", Font("arial", 9, true, true, true, 0)},
        FontCase{"9,.I.,$0000FF,Courier New", Font("Courier New", 9, false, true, false, 0xFF)},
        // The fourth character is skipped whatever it is.
        FontCase{"11,BIUX00FF00,times", Font("times", 11, true, true, true, 0x00FF00)},
        FontCase{"11,B,,x", Font("arial", 11, true, false, false, 0)},
        FontCase{"8,bbb,azul,arial", Font("arial", 8, false, false, false, 0)},
        FontCase{"tamanho,B", Font("arial", 20, true, false, false, 0)},
        FontCase{"16,---,$FF,Small Fonts, a", Font("Small Fonts, a", 16, false, false, false, 0xFF)}));

// Without an argument, both lines keep the fonts as they were and send no notice to the view.
TEST_F(TextTest, FontLinesWithoutArgumentChangeNothing) {
  G().Fonts.Print.points = 33;
  Exec("tfont=");
  Exec("mfont=");
  EXPECT_EQ(G().Fonts.Print.points, 33);
  EXPECT_EQ(G().Fonts.Message, MessageAreaFont());
  EXPECT_FALSE(view.Saw(ViewPart::MessageFont));
}

// ---- print and display ----------------------------------------------------------------------

TEST_F(TextTest, PrintWritesOnTheBackBufferWithThePrintFont) {
  Exec("tfont= 14,B,$0000FF,verdana");
  Exec(std::string("print 10,20,Olá, mundo"_w));
  // Drawing goes through the recorder, and this call targets the back buffer, not Tela.
  ASSERT_EQ(recorder.calls.size(), 1u);
  const auto& c = recorder.calls[0];
  EXPECT_EQ(c.target, &G().GetSurfaces().BackBuffer);
  EXPECT_EQ(c.x, 10);
  EXPECT_EQ(c.y, 20);
  EXPECT_EQ(c.text, std::string("Olá, mundo"_w));
  EXPECT_EQ(c.font, G().Fonts.Print);
  EXPECT_EQ(c.colour, 0x0000FFu);
  EXPECT_FALSE(view.Saw(ViewPart::Screen)) << "nothing shows before the next refresh";
}

TEST_F(TextTest, ShadowIsWrittenFirstAtItsOffset) {
  // The offsets are added to the text position, negative ones included. The shadow uses the same
  // font as the text but its own colour, and it is drawn before the text.
  for (const char* shadow : {"sombra 2,3,00FF00", "sombra 0,-1,00FF00"}) {
    SCOPED_TRACE(shadow);
    recorder.calls.clear();
    Exec(shadow);
    Exec("print 10,20,sombra");
    ASSERT_EQ(recorder.calls.size(), 2u);
    const auto& s = recorder.calls[0];
    const auto& t = recorder.calls[1];
    EXPECT_EQ(s.x, 10 + S().ShadowDx);
    EXPECT_EQ(s.y, 20 + S().ShadowDy);
    EXPECT_EQ(s.colour, 0x00FF00u);
    EXPECT_EQ(s.font, t.font);
    EXPECT_EQ(t.x, 10);
    EXPECT_EQ(t.y, 20);
    EXPECT_EQ(t.colour, G().Fonts.Print.colour);
  }
  // With both offsets at zero, no shadow call is made at all.
  recorder.calls.clear();
  Exec("sombra 0,0,00FF00");
  Exec("print 1,1,x");
  EXPECT_EQ(recorder.calls.size(), 1u) << "both offsets 0: no shadow";
}

// "display" ignores the font set by "tfont=", draws straight on Tela (shadow first, at 5+1), and
// tells the view the screen changed at once.
TEST_F(TextTest, DisplayWritesOnTelaWithTheScreensOwnFont) {
  Exec("tfont= 30,BIU,$FF,verdana");
  Exec("sombra 1,1,FFFFFF");
  Exec("display 5,6,agora");
  ASSERT_EQ(recorder.calls.size(), 2u);
  for (const auto& c : recorder.calls) {
    EXPECT_EQ(c.target, &G().View().Tela);
    EXPECT_EQ(c.font, ScreenFont());
  }
  EXPECT_EQ(recorder.calls[0].x, 6);
  EXPECT_EQ(recorder.calls[1].x, 5);
  EXPECT_TRUE(view.Saw(ViewPart::Screen));
}

struct PlacementCase {
  std::string args;
  bool draws;
  int x, y;
  std::string text;
};

class PrintPlacementTest : public TextTest, public ::testing::WithParamInterface<PlacementCase> {};

// "print" and "display" read their fields the same way, so each case is run with both words.
TEST_P(PrintPlacementTest, FieldsAndRequiredParts) {
  Exec("def 9,coluna");
  R(9) = 44;
  for (const char* word : {"print", "display"}) {
    SCOPED_TRACE(word);
    recorder.calls.clear();
    Exec(std::string(word) + " " + GetParam().args);
    ASSERT_EQ(recorder.calls.size(), GetParam().draws ? 1u : 0u);
    if (!GetParam().draws) continue;
    EXPECT_EQ(recorder.calls[0].x, GetParam().x);
    EXPECT_EQ(recorder.calls[0].y, GetParam().y);
    EXPECT_EQ(recorder.calls[0].text, GetParam().text);
  }
}

// The text is the rest of the line, untrimmed. A y field with no "," after it is empty, so it
// counts as 0 and its digits become the text. An empty text draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, PrintPlacementTest,
    ::testing::Values(PlacementCase{"coluna, 7 ,a, b ", true, 44, 7, "a, b "},
                      PlacementCase{"10,20", true, 10, 0, "20"},  // the y field is empty
                      PlacementCase{"10,", false, 0, 0, ""},
                      PlacementCase{"10,20,", false, 0, 0, ""},
                      PlacementCase{"", false, 0, 0, ""}));

// With no renderer, text lines skip drawing without failing, and the run reaches the "reg" line.
TEST_F(TextTest, WithoutARendererTextLinesDrawNothingAndGoOn) {
  renderer = nullptr;
  ASSERT_TRUE(Run({"sombra 1,1,0", "print 1,2,a", "display 1,2,b", "reg 1,5"}));
  EXPECT_EQ(R(1), 5);
}

}  // namespace
}  // namespace mvx::test
