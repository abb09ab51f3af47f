// Text drawn on the core's pictures with real fonts: only the letters change, the shadow lies
// beneath the text, and game text arrives as Windows-1252.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/text/qt_text_renderer.h"
#include "screen/bitmap.h"
#include "text_fixture.h"

namespace mvx::test {
namespace {

using Points = std::set<std::pair<int, int>>;

// A background where every pixel differs from its neighbours and from the text colours.
void Background(Bitmap& b) {
  // Red steps by 7 per column and green by 1 per row, so each pixel differs from its neighbours;
  // in the 60-row pictures here green runs from 100 to 159, so it is never the 0 or 255 that the
  // text colours carry.
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      b.SetPixel(x, y, Rgb{static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(100 + y),
                           static_cast<std::uint8_t>(x + y)});
}

// Reads the size from `after`, so `before` must be at least as large; the result lists every
// coordinate whose pixel differs.
Points Changed(const Bitmap& before, const Bitmap& after) {
  Points p;
  for (int y = 0; y < after.Height(); ++y)
    for (int x = 0; x < after.Width(); ++x)
      if (!(before.Pixel(x, y) == after.Pixel(x, y))) p.insert({x, y});
  return p;
}

FontSpec Arial(int points, bool bold = false) {
  FontSpec f;
  f.face = "arial";
  f.points = points;
  f.bold = bold;
  return f;
}

class RendererTest : public ::testing::Test {
 protected:
  // Each call starts from a fresh 200 x 60 background, so the results of separate draws can be
  // compared pixel by pixel.
  Bitmap Draw(const std::string& text, int x, int y, const FontSpec& font, std::uint32_t colour) {
    Bitmap b(200, 60);
    Background(b);
    renderer.DrawText(b, x, y, text, font, colour);
    return b;
  }
  QtTextRenderer renderer;
};

TEST_F(RendererTest, OnlyTheLettersChangeAndTheyTakeTheColour) {
  Bitmap blank(200, 60);
  Background(blank);
  const Bitmap drawn = Draw(std::string("Moravex, ação!"_w), 10, 15, Arial(12, true), 0x0000FF);
  const Points changed = Changed(blank, drawn);
  // This guards that something was really drawn before each changed pixel is checked.
  ASSERT_GT(changed.size(), 50u);
  for (const auto& [x, y] : changed) {
    // The colour 0x0000FF must come out as Rgb{255,0,0}, so the low byte is red; every changed
    // pixel must be exactly that colour.
    EXPECT_EQ(drawn.Pixel(x, y), (Rgb{255, 0, 0})) << x << "," << y;  // no blended edges
    EXPECT_GE(x, 10);
    EXPECT_GE(y, 15) << "the letter cell's top is at y";
    // The bound is the cell height for 12 points plus 4 pixels of slack below y = 15.
    EXPECT_LT(y, 15 + PixelHeight(12) + 4);
  }
}

TEST_F(RendererTest, GameTextIsWindows1252) {
  // The baseline is an empty string, which leaves the background untouched, so each set holds only
  // that text's pixels.
  const Points plain = Changed(Draw("", 0, 0, Arial(14), 0), Draw("a", 5, 5, Arial(14), 0));
  const Points accented =
      Changed(Draw("", 0, 0, Arial(14), 0), Draw(std::string("ã"_w), 5, 5, Arial(14), 0));
  const Points twoBytes = Changed(Draw("", 0, 0, Arial(14), 0), Draw("\xC3\xA3", 5, 5, Arial(14), 0));
  EXPECT_FALSE(plain.empty());
  EXPECT_NE(accented, plain) << "the tilde is drawn";
  // The two-byte string must not be drawn as the single accented letter.
  EXPECT_NE(accented, twoBytes) << "one byte is one letter";
}

TEST_F(RendererTest, TextBeyondTheEdgesIsClipped) {
  Bitmap blank(200, 60);
  Background(blank);
  // The positions run partly off two corners and wholly off the picture on either side.
  for (const auto& [x, y] : {std::pair{-8, -6}, std::pair{190, 52}, std::pair{5000, 5000},
                             std::pair{-5000, 10}}) {
    // White is used so that any changed pixel other than pure white would show up as a stray mark.
    const Bitmap drawn = Draw("WWWW", x, y, Arial(20), 0xFFFFFF);
    EXPECT_EQ(drawn.Width(), 200);
    EXPECT_EQ(drawn.Height(), 60);
    for (const auto& [px, py] : Changed(blank, drawn)) EXPECT_EQ(drawn.Pixel(px, py), (Rgb{255, 255, 255}));
  }
  // A default Bitmap is empty, and drawing on it must neither fail nor give it a size.
  Bitmap empty;
  renderer.DrawText(empty, 0, 0, "x", Arial(10), 0);
  EXPECT_TRUE(empty.Empty());
}

// ---- through the game ------------------------------------------------------------------------

class GameTextTest : public TextTest {
 protected:
  // This must be set before any G() call, because G() reads `renderer` only when it first builds
  // the game.
  GameTextTest() { renderer = &qt; }
  Bitmap& Back() { return G().GetSurfaces().BackBuffer; }
  // The back buffer after the lines, starting from the background each time.
  Bitmap After(const std::vector<std::string>& lines) {
    // The background is repainted on every call, so each result starts from the same picture; the
    // return is a copy, so later calls leave earlier results intact.
    Background(Back());
    for (const std::string& l : lines) Exec(l);
    return Back();
  }
  QtTextRenderer qt;
};

TEST_F(GameTextTest, PrintDrawsTheShadowBeneathTheText) {
  Bitmap blank(Back().Width(), Back().Height());
  Background(blank);
  Exec("tfont= 14,B,$0000FF,arial");
  // Pass one draws only the text with shadow settings 0,0,0, pass two draws the text in the shadow
  // colour at +2,+2, and pass three draws both together.
  const Points text = Changed(blank, After({"sombra 0,0,0", "print 40,30,Sombra"}));
  Exec("tfont= 14,B,$FF0000,arial");
  const Points shadow = Changed(blank, After({"print 42,32,Sombra"}));
  Exec("tfont= 14,B,$0000FF,arial");
  const Bitmap both = After({"sombra 2,2,FF0000", "print 40,30,Sombra"});

  ASSERT_FALSE(text.empty());
  Points expected = text;
  expected.insert(shadow.begin(), shadow.end());
  // Both together must change exactly the union of the text-alone and shadow-alone pixels.
  EXPECT_EQ(Changed(blank, both), expected);
  int shadowOnly = 0;
  for (const auto& p : expected) {
    // Where text and shadow overlap, the text colour must win, so the shadow has to be drawn
    // beneath it.
    const Rgb want = text.count(p) ? Rgb{255, 0, 0} : Rgb{0, 0, 255};
    shadowOnly += text.count(p) ? 0 : 1;
    EXPECT_EQ(both.Pixel(p.first, p.second), want) << p.first << "," << p.second;
  }
  // At least one pixel must be shadow only, or the layering check would prove nothing.
  EXPECT_GT(shadowOnly, 0);
}

TEST_F(GameTextTest, DisplayDrawsOnTheScreenAndLeavesTheBackBuffer) {
  Bitmap blank(Back().Width(), Back().Height());
  Background(blank);
  Background(Back());
  // Tela gets the same background as well, so any change there comes only from the display text.
  Background(G().MutableView().Tela);
  const Bitmap telaBefore = G().View().Tela;
  Exec("display 10,10,Agora");
  EXPECT_TRUE(Changed(blank, Back()).empty());
  EXPECT_FALSE(Changed(telaBefore, G().View().Tela).empty());
}

}  // namespace
}  // namespace mvx::test
