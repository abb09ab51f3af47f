// The object trays: which objects they show, in which cells, the slot tables that describe
// them, the background and the scaling of the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "screen/trays.h"
#include "world_fixture.h"

namespace mvx::test {
namespace {

constexpr Rgb kFuchsiaRgb{255, 0, 255};

Rgb Shade(int i) { return Rgb{static_cast<std::uint8_t>(10 * i), 100, static_cast<std::uint8_t>(200 - i)}; }
QRgb ToQt(Rgb c) { return qRgb(c.r, c.g, c.b); }

bool AllOf(const Bitmap& b, int x0, int y0, int w, int h, Rgb c) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (!(b.Pixel(x, y) == c)) return false;
  return true;
}

bool Same(const Bitmap& a, const Bitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Data(), a.Data() + a.Stride() * static_cast<std::size_t>(a.Height()), b.Data());
}

using Slots = std::array<std::int32_t, 12>;

class TraysTest : public WorldTest {
 protected:
  // Objects "O0".."On-1" lying in "sala", each with a one-colour picture of its own.
  std::vector<Obj> Lying(int n, const std::string& place = "sala", const std::string& flags = Flags({})) {
    std::vector<Obj> objects;
    for (int i = 0; i < n; ++i) {
      const std::string picture = "p" + std::to_string(i) + ".bmp";
      Picture(picture, Solid(3, 3, ToQt(Shade(i))));
      objects.push_back({"O" + std::to_string(i), "objeto", place, flags, "1", picture});
    }
    return objects;
  }
  void Start(const std::vector<Obj>& objects) {
    Objects(objects);
    S().CurrentLocation = "sala";
  }
  bool Draw() {
    return G().HandleEvent([&] {
      DrawLocationTray(G());
      DrawPlayerTray(G());
    });
  }
  const Bitmap& Loc() { return G().View().ObjLoc; }
  const Bitmap& Jog() { return G().View().ObjJog; }
};

TEST_F(TraysTest, SixObjectsShowTheFirstFive) {
  Start(Lying(6));
  ASSERT_TRUE(Draw());
  EXPECT_EQ(S().LocationTraySlots, (Slots{1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0}));
  ASSERT_EQ(Loc().Width(), 200);
  ASSERT_EQ(Loc().Height(), 40);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(AllOf(Loc(), 40 * i, 0, 40, 40, Shade(i))) << "cell " << i;
  EXPECT_EQ(S().PlayerTraySlots, Slots{});
  EXPECT_TRUE(AllOf(Jog(), 0, 0, 200, 40, kFuchsiaRgb));
  EXPECT_EQ(view.trayRepaints, 2);
}

TEST_F(TraysTest, OnlyVisibleObjectsOfEachPlace) {
  std::vector<Obj> objects = Lying(9);
  objects[0].place = "porao";                         // elsewhere
  objects[1].flags = Flags({8});                      // hidden
  objects[2].flags = Flags({1});                      // marked carried, lying here
  objects[3].picture = "";                            // nothing to show
  objects[4].place = "jog1";                          // carried
  objects[4].flags = Flags({1, 3, 7});
  objects[5].place = "jog1";                          // carried but hidden
  objects[5].flags = Flags({1, 8});
  objects[6].place = "jog1";                          // in the player's place, flag 1 clear
  objects[7].flags = "";                              // no flags line: every flag clear
  Start(objects);
  ASSERT_TRUE(Draw());
  EXPECT_EQ(S().LocationTraySlots, (Slots{8, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(AllOf(Loc(), 0, 0, 40, 40, Shade(7)));
  EXPECT_TRUE(AllOf(Loc(), 40, 0, 40, 40, Shade(8)));
  EXPECT_TRUE(AllOf(Loc(), 80, 0, 120, 40, kFuchsiaRgb));
  EXPECT_EQ(S().PlayerTraySlots, (Slots{5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(AllOf(Jog(), 0, 0, 40, 40, Shade(4)));
  EXPECT_TRUE(AllOf(Jog(), 40, 0, 160, 40, kFuchsiaRgb));
}

TEST_F(TraysTest, ThePlayersTrayFollowsThePlayersName) {
  Start(Lying(2, "heroi", Flags({1})));
  S().PlayerName = "heroi";
  ASSERT_TRUE(Draw());
  EXPECT_EQ(S().PlayerTraySlots, (Slots{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(TraysTest, APictureThatCannotBeLoadedLeavesItsObjectOut) {
  std::vector<Obj> objects = Lying(6);
  objects[0].picture = "falta.bmp";   // not in the folder
  objects[2].picture = "p2.png";      // a kind LoadImage does not know
  folder.WriteRaw("ruim.bmp", "isto não é um bitmap");
  objects[3].picture = "ruim.bmp";    // not decodable
  Start(objects);
  ASSERT_TRUE(Draw());
  EXPECT_TRUE(view.errors.empty()) << view.errors.front();
  EXPECT_EQ(S().LocationTraySlots, (Slots{2, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(AllOf(Loc(), 0, 0, 40, 40, Shade(1)));
  EXPECT_TRUE(AllOf(Loc(), 40, 0, 40, 40, Shade(4)));
  EXPECT_TRUE(AllOf(Loc(), 80, 0, 40, 40, Shade(5)));
  EXPECT_TRUE(AllOf(Loc(), 120, 0, 80, 40, kFuchsiaRgb));
}

TEST_F(TraysTest, PicturesAreScaledNearestNeighbourAndDrawnOpaque) {
  // Four columns: red, fuchsia, green, blue. Each becomes ten columns of the cell, and the
  // fuchsia column stays fuchsia (the tray shows it transparent, not the picture under it).
  QImage stripes(4, 1, QImage::Format_RGB32);
  const Rgb colours[4] = {{255, 0, 0}, kFuchsiaRgb, {0, 255, 0}, {0, 0, 255}};
  for (int x = 0; x < 4; ++x) stripes.setPixel(x, 0, ToQt(colours[x]));
  Picture("listras.bmp", stripes);
  // 80 x 80, every column its own colour: the cell takes every second one.
  QImage columns(80, 80, QImage::Format_RGB32);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) columns.setPixel(x, y, qRgb(x, 3 * y, 9));
  Picture("colunas.bmp", columns);
  Start({{"A", "a", "sala", Flags({}), "1", "listras.bmp"},
         {"B", "b", "sala", Flags({}), "1", "colunas.bmp"}});
  ASSERT_TRUE(Draw());
  for (int x = 0; x < 4; ++x) EXPECT_TRUE(AllOf(Loc(), 10 * x, 0, 10, 40, colours[x])) << x;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(Loc().Pixel(40 + x, y), (Rgb{static_cast<std::uint8_t>(2 * x),
                                             static_cast<std::uint8_t>(6 * y), 9}))
          << x << "," << y;
}

TEST_F(TraysTest, RedrawingEmptiesTheCellsAndSlotsOfObjectsThatLeft) {
  Start(Lying(3));
  ASSERT_TRUE(Draw());
  ASSERT_EQ(S().LocationTraySlots[2], 3);
  S().ObjectList[0 * 10 + kObjPlace] = "porao";
  ASSERT_TRUE(Draw());
  EXPECT_EQ(S().LocationTraySlots, (Slots{2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(AllOf(Loc(), 0, 0, 40, 40, Shade(1)));
  EXPECT_TRUE(AllOf(Loc(), 80, 0, 120, 40, kFuchsiaRgb));
}

TEST_F(TraysTest, AnEmptyObjectListLeavesTheTraysAsTheyWere) {
  Start(Lying(2));
  ASSERT_TRUE(Draw());
  const Bitmap picture = Loc();
  const Slots before = S().LocationTraySlots;
  S().ObjectList.clear();
  ASSERT_TRUE(Draw());
  EXPECT_EQ(view.trayRepaints, 2) << "nothing to repaint the second time";
  EXPECT_EQ(S().LocationTraySlots, before);
  EXPECT_TRUE(Same(Loc(), picture));
}

TEST_F(TraysTest, NoMoreThanTwelveObjectsInALargerTray) {
  Start(Lying(14));
  // A tray of twelve cells a row and two rows: the slot table stops the drawing at twelve.
  G().MutableView().ObjLoc = Bitmap(480, 80);
  ASSERT_TRUE(Draw());
  EXPECT_EQ(S().LocationTraySlots, (Slots{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_TRUE(AllOf(Loc(), 440, 0, 40, 40, Shade(11)));
  EXPECT_TRUE(AllOf(Loc(), 0, 40, 480, 40, kFuchsiaRgb));
}

TEST_F(TraysTest, ATwoRowTrayFillsTheSecondRow) {
  Start(Lying(7));
  G().MutableView().ObjLoc = Bitmap(120, 80);
  ASSERT_TRUE(Draw());
  EXPECT_EQ(S().LocationTraySlots, (Slots{1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(AllOf(Loc(), 0, 40, 40, 40, Shade(3)));
  EXPECT_TRUE(AllOf(Loc(), 80, 40, 40, 40, Shade(5)));
}

}  // namespace
}  // namespace mvx::test
