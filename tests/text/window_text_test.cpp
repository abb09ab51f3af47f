// The game window's text controls driven by the core: the message area's font and presses on
// the suggestion lines.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QStackedWidget>

#include "ui/window_fixture.h"

namespace mvx::test {
namespace {

TEST_F(WindowTest, MfontChangesTheWholeMessageArea) {
  // The message lines come before mfont, so the font must restyle text that is already shown, not
  // only later lines.
  folder.Script("inicio", {std::string("msg= Olá"_w), "msg# segunda", "mfont= 14,BIU,$0000FF,Courier New"});
  ShowWindow();
  auto* mensag = Child<QPlainTextEdit>("Mensag");
  const QFont f = mensag->font();
  EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Mono"));
  // 19 pixels is the size the window gives the 14 points, and $0000FF shows as red.
  EXPECT_EQ(f.pixelSize(), 19);
  EXPECT_TRUE(f.bold());
  EXPECT_TRUE(f.italic());
  EXPECT_TRUE(f.underline());
  EXPECT_EQ(mensag->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(MensagText(), QString::fromUtf16(u"Olá\nsegunda"));
}

class SuggestionWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    folder.Script("inicio", {"sgt= 1,Ir ao norte", "sgt# 1,norte.scpt", "sgt= 3,Olhar"});
    folder.Script("norte", {"inc 60", "msg= No norte."});
    ShowWindow();
    abook = Child<QStackedWidget>("Abook");
    // A second page is made current, so a press must visibly turn back to Visor at index 0.
    abook->addWidget(new QWidget);  // another page, to see the turn to Visor
    abook->setCurrentIndex(1);
  }
  void Press(const char* name) {
    auto* label = Child<QLabel>(name);
    ASSERT_NE(label, nullptr);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
    Settle();
  }
  QStackedWidget* abook = nullptr;
};

TEST_F(SuggestionWindowTest, APressRunsTheScriptFromTheVisorPage) {
  Press("Sg1");
  EXPECT_EQ(abook->currentIndex(), 0);
  EXPECT_EQ(R(60), 1);
  EXPECT_EQ(MensagText(), QStringLiteral("No norte."));
  // Running the script left the suggestion lines empty.
  EXPECT_TRUE(Child<QLabel>("Sg1")->text().isEmpty()) << "the run cleared the suggestions";
  EXPECT_TRUE(Child<QLabel>("Sg3")->text().isEmpty());
}

TEST_F(SuggestionWindowTest, CaptionWithoutScriptOnlyTurnsThePage) {
  Press("Sg3");
  EXPECT_EQ(abook->currentIndex(), 0);
  EXPECT_EQ(R(60), 0);
  EXPECT_EQ(Child<QLabel>("Sg1")->text(), QStringLiteral("Ir ao norte"));
}

TEST_F(SuggestionWindowTest, AnEmptyLineIgnoresThePress) {
  Press("Sg2");
  // The page stays on index 1 and nothing runs.
  EXPECT_EQ(abook->currentIndex(), 1);
  EXPECT_EQ(R(60), 0);
}

}  // namespace
}  // namespace mvx::test
