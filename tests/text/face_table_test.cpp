// The one table from the game's face names to the faces installed here.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "game/cp1252.h"
#include "platform/text/font_faces.h"

namespace mvx::test {
namespace {

// Pairs a face name as a script may give it with the face the lookup is expected to return on this
// system.
struct FaceRow {
  const char* design;
  const char* installed;
};

// The rows differ in case and in a trailing blank ("ARIAL "), so the lookup is expected to ignore
// case and outer blanks; several names share one installed face.
const FaceRow kRows[] = {
    {"Arial", "Liberation Sans"},          {"arial", "Liberation Sans"},
    {"ARIAL ", "Liberation Sans"},         {"Courier New", "Liberation Mono"},
    {"courier new", "Liberation Mono"},    {"Courier", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"}, {"times new roman", "Liberation Serif"},
    {"Small Fonts", "Liberation Sans"},    {"MS Sans Serif", "Liberation Sans"},
    {"verdana", "DejaVu Sans"},            {"Tahoma", "DejaVu Sans"},
};

TEST(FaceTable, EveryDesignFaceIsAnInstalledFace) {
  const QStringList families = QFontDatabase::families();
  for (const FaceRow& r : kRows) {
    // One test walks every row, so the trace tags each failure with the name that caused it.
    SCOPED_TRACE(r.design);
    const QString face = InstalledFace(QLatin1String(r.design));
    EXPECT_EQ(face, QLatin1String(r.installed));
    // A correct mapping is of no use if that family is missing, because the text would then be
    // drawn in a fallback face.
    EXPECT_TRUE(families.contains(face)) << "not installed";
    // Asked for, the face itself answers, not a substitute.
    const QFont f = GameFont(QLatin1String(r.design), 14, kBold | kItalic);
    // QFontInfo reports the family actually matched, which catches a silent substitution that
    // f.family() alone would not show.
    EXPECT_EQ(QFontInfo(f).family(), face);
    EXPECT_EQ(f.pixelSize(), 14);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());
    EXPECT_FALSE(f.underline());
  }
}

TEST(FaceTable, AnUnknownFaceIsAskedForByItsOwnName) {
  // An unknown name is only trimmed and then kept as given, even one that looks like a colour.
  EXPECT_EQ(InstalledFace(QStringLiteral(" DejaVu Serif ")), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(InstalledFace(QStringLiteral("$FF0000")), QStringLiteral("$FF0000"));
}

TEST(FaceTable, ScriptFontsBecomePixelHeights) {
  struct Row {
    int points;
    int pixels;
  };
  // The rows expect points times 4/3, rounded to nearest (14 gives 18.67, so 19; 8 gives 10.67, so
  // 11). Negative points count by their size, the result is at least 1 and at most 1000.
  for (const Row r : {Row{9, 12}, Row{8, 11}, Row{10, 13}, Row{12, 16}, Row{14, 19}, Row{0, 1},
                      Row{-9, 12}, Row{2000000000, 1000}}) {
    EXPECT_EQ(PixelHeight(r.points), r.pixels) << r.points;
  }
  FontSpec given;
  given.face = std::string("Arial"_w);
  given.points = 9;
  given.underline = true;
  // This overload maps the face through the same table and the points through PixelHeight, so 9
  // points becomes 12 pixels.
  const QFont f = GameFont(given);
  EXPECT_EQ(f.family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(f.pixelSize(), 12);
  EXPECT_FALSE(f.bold());
  EXPECT_TRUE(f.underline());
}

}  // namespace
}  // namespace mvx::test
