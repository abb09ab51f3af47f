// The game window: where its controls are and how they look, first activation, the event
// boundary, the clock timer and closing.
#include <QFontInfo>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>

#include "game/text_lines.h"
#include "ui/screen_view.h"
#include "window_fixture.h"

namespace mvx::test {
namespace {

// One expected control holds its object name, its parent's object name and its position; the size
// is compared only when `rect` has a non-empty size.
struct Place {
  const char* name;
  const char* parent;
  QRect rect;  // an empty size means "sized to its text"
};

// Sg1 to Sg3 stack 15 pixels apart inside PanSg; the entries with a zero size are checked by
// position only.
const Place kPlaces[] = {
    {"Abook", "TJogo", {175, 45, 470, 220}},
    {"Tela", "Visor", {0, 0, 470, 220}},
    {"Mensag", "TJogo", {175, 271, 296, 31}},
    {"Frase", "TJogo", {475, 271, 168, 31}},
    {"btStp", "TJogo", {100, 250, 17, 9}},
    {"Led", "TJogo", {122, 252, 8, 5}},
    {"G1", "TJogo", {132, 252, 35, 5}},
    {"Stk", "TJogo", {250, 335, 356, 13}},
    {"PanSg", "TJogo", {460, 315, 185, 46}},
    {"Sg1", "PanSg", {0, 0, 0, 0}},
    {"Sg2", "PanSg", {0, 15, 0, 0}},
    {"Sg3", "PanSg", {0, 30, 0, 0}},
    {"Labobj1", "TJogo", {259, 372, 0, 0}},
    {"Labobj2", "TJogo", {18, 328, 0, 0}},
};

TEST_F(WindowTest, ControlsSitWhereTheLayoutPutsThem) {
  EXPECT_EQ(W().size(), QSize(660, 440));
  // Every control lies inside the window.
  for (QWidget* child : W().findChildren<QWidget*>()) {
    // Only direct children that are visible relative to the window are checked; controls nested in
    // Abook or PanSg are placed relative to their own parents.
    if (!child->isVisibleTo(&W()) || child->parentWidget() != &W()) continue;
    EXPECT_TRUE(W().rect().contains(child->geometry())) << child->objectName().toStdString();
  }
  // When the minimum size equals the maximum size, the window cannot be resized.
  EXPECT_EQ(W().minimumSize(), W().maximumSize()) << "the window has a fixed size";
  for (const Place& p : kPlaces) {
    SCOPED_TRACE(p.name);
    QWidget* w = Child(p.name);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->parentWidget(), nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(p.parent));
    EXPECT_EQ(w->pos(), p.rect.topLeft());
    if (!p.rect.size().isEmpty()) {
      EXPECT_EQ(w->size(), p.rect.size());
    }
  }
  auto* abook = Child<QStackedWidget>("Abook");
  // Visor must be page 0 and current at start; the suggestion tests rely on turning back to it.
  ASSERT_GE(abook->count(), 1);
  EXPECT_EQ(abook->widget(0)->objectName(), QLatin1String("Visor"));
  EXPECT_EQ(abook->currentIndex(), 0);
}

// The expected font, colour and optional caption of one control.
struct Look {
  const char* name;
  int pixelSize;
  bool bold;
  bool underline;
  QColor colour;
  const char16_t* text;  // nullptr: not checked
};

const Look kLooks[] = {
    {"Mensag", 12, true, false, QColor(0, 0, 128), nullptr},
    {"Stk", 11, true, true, QColor(255, 255, 0), u"Status..."},
    {"Sg1", 11, true, true, QColor(0, 0, 128), u""},
    {"Sg3", 11, true, true, QColor(0, 0, 128), u""},
    {"Labobj1", 9, true, false, QColor(192, 192, 192), u"Com você:"},
    {"Labobj2", 9, true, false, QColor(192, 192, 192), u"no local."},
};

TEST_F(WindowTest, ControlsLookAsDesigned) {
  for (const Look& l : kLooks) {
    SCOPED_TRACE(l.name);
    QWidget* w = Child(l.name);
    ASSERT_NE(w, nullptr);
    // Arial is drawn with its installed metric twin.
    EXPECT_EQ(QFontInfo(w->font()).family(), QLatin1String("Liberation Sans"));
    EXPECT_EQ(w->font().pixelSize(), l.pixelSize);
    EXPECT_EQ(w->font().bold(), l.bold);
    EXPECT_EQ(w->font().underline(), l.underline);
    // Mensag and Frase are text edits, whose colour sits in the Text role, while labels use
    // WindowText.
    const QPalette::ColorRole role =
        qobject_cast<QLabel*>(w) ? QPalette::WindowText : QPalette::Text;
    EXPECT_EQ(w->palette().color(role), l.colour);
    if (l.text) {
      EXPECT_EQ(qobject_cast<QLabel*>(w)->text(), QString::fromUtf16(l.text));
    }
  }
  auto* mensag = Child<QPlainTextEdit>("Mensag");
  EXPECT_TRUE(mensag->isReadOnly());
  EXPECT_EQ(mensag->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(Child<QPlainTextEdit>("Frase")->frameShape(), QFrame::NoFrame);
}

// This grabs what is painted rather than an internal image; the alpha byte is masked off, so only
// RGB must be zero.
TEST_F(WindowTest, TelaIsBlackUntilSomethingIsDrawn) {
  ShowWindow();
  auto* tela = Child<ScreenView>("Tela");
  ASSERT_NE(tela, nullptr);
  const QImage shown = tela->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(470, 220));
  int notBlack = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if ((shown.pixel(x, y) & 0xFFFFFF) != 0) ++notBlack;
  EXPECT_EQ(notBlack, 0);
}

TEST_F(WindowTest, StartScriptRunsOnFirstActivationOnly) {
  folder.Script("inicio", {"inc 100", std::string("str= Olá, à porta!"_w), "str#"});
  // W() builds the window without showing it, so the start script runs on activation from
  // ShowWindow, not on construction.
  W();
  EXPECT_EQ(R(100), 0) << "creating the window runs no script";
  EXPECT_TRUE(MensagText().isEmpty());

  ShowWindow();
  EXPECT_EQ(R(100), 1);
  EXPECT_EQ(MensagText(), QString::fromUtf16(u"Olá, à porta!"));

  // An explicit activation event plus a hide and show must not run the start script a second time.
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&W(), &activate);
  W().hide();
  W().show();
  Settle();
  EXPECT_EQ(R(100), 1) << "later activations do nothing";
}

TEST_F(WindowTest, StartScriptIsTheOneTheSettingsName) {
  // The fourth settings line (index 3) names the start script, which then replaces inicio.
  folder.Data(".mvx", {"", "", "", "abre"});
  folder.Script("inicio", {"reg 100,1"});
  folder.Script("abre", {"reg 100,2"});
  ShowWindow();
  EXPECT_EQ(R(100), 2);
}

TEST_F(WindowTest, FailingLineShowsOneErrorAndTheGameGoesOn) {
  // fncdef 10,relogio runs before the failing division, and the ticks below show that it stays in
  // effect after the error stops the rest of inicio.
  folder.Script("inicio", {"fncdef 10,relogio", "div 5,0", "str= depois", "str#"});
  folder.Script("relogio", {std::string("str= Relógio"_w), "str#"});
  ShowWindow();
  ASSERT_EQ(W().View().Errors().size(), 1);
  EXPECT_TRUE(W().View().Errors().front().contains(QString::fromUtf16(u"Divisão por zero")))
      << W().View().Errors().front().toStdString();
  EXPECT_TRUE(MensagText().isEmpty()) << "the rest of the failed run does not run";

  // A later Timer1 tick still runs relogio and adds no second error.
  Tick(W().Timers().Timer1());
  EXPECT_EQ(MensagText(), QString::fromUtf16(u"Relógio"));
  EXPECT_EQ(W().View().Errors().size(), 1);
}

// Register 21 counts up from 58 to 59 and then wraps to 0, carrying one into register 11 (7 to 8).
TEST_F(WindowTest, ClockTickAdvancesTheSeconds) {
  folder.Script("inicio", {"reg 21,58", "reg 11,7"});
  ShowWindow();
  Tick(W().Timers().Timer1());
  EXPECT_EQ(R(21), 59);
  Tick(W().Timers().Timer1());
  EXPECT_EQ(R(21), 0);
  EXPECT_EQ(R(11), 8);
}

TEST_F(WindowTest, ScriptsSwitchTheQtTimers) {
  folder.Script("inicio", {"timer= on", "runtime 250,passo"});
  folder.Script("passo", {"inc 101"});
  ShowWindow();
  QTimer& t1 = W().Timers().Timer1();
  QTimer& t2 = W().Timers().Timer2();
  EXPECT_TRUE(t1.isActive());
  EXPECT_EQ(t1.interval(), 1000);
  EXPECT_TRUE(t2.isActive());
  EXPECT_EQ(t2.interval(), 250);

  Tick(t2);
  EXPECT_EQ(R(101), 1) << "a Timer2 tick runs the runtime script";

  folder.Script("desliga", {"timer= off", "runtime off"});
  // The script runs inside HandleEvent, the same event boundary that a press or a tick goes
  // through.
  G().HandleEvent([&] { G().RunScript("desliga"); });
  EXPECT_FALSE(t1.isActive());
  EXPECT_FALSE(t2.isActive());
}

// One closing scenario, with the settings file's password line and the store contents before and
// after closing.
struct CloseCase {
  const char* title;
  bool settingsExist;
  const char* passwordLine;    // line 6 as found
  const char* storedBefore;    // in the credential store at start; nullptr: nothing
  const char* expectedSecret;  // in the store after closing; nullptr: nothing
};

const CloseCase kCloseCases[] = {
    {"password from the store stays there", true, "", "guardada", "guardada"},
    {"an older file's password moves into the store", true, "antiga", nullptr, "antiga"},
    {"no settings file: none is created", false, "", nullptr, nullptr},
};

TEST_F(WindowTest, ClosingWritesTheLoginBackAndThePasswordToTheStore) {
  for (const CloseCase& c : kCloseCases) {
    SCOPED_TRACE(c.title);
    // Each case has its own folder and memory store, so no files or secrets leak between cases.
    GameFolder f;
    MemoryCredentialStore secrets;
    if (c.storedBefore) secrets.Store(f.Base(), c.storedBefore);
    // Index 3 names inicio as the start script, index 5 holds the old login and index 6 the
    // password line; the last line has non-ASCII text so that rewriting must keep it intact.
    const std::vector<std::string> before = {"l0", "l1", "l2", "inicio", "l4", "velho",
                                             c.passwordLine, std::string("l7 ção"_w)};
    if (c.settingsExist) f.Data(".mvx", before);
    // The runtime line switches Timer2 on, so closing can be seen stopping both timers.
    f.Script("inicio", {"timer= on", "runtime 500,:x"});

    TJogo w(PathsFromFolder(f.Dir().string(), f.Base()), secrets);
    w.View().SetErrorBoxes(false);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    Settle();
    ASSERT_TRUE(w.Timers().Timer1().isActive());
    w.GetGame().Login = "maria";

    // close() must accept the close; afterwards both Qt timers and the game's own Timer1 flag are
    // off.
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.Timers().Timer1().isActive());
    EXPECT_FALSE(w.Timers().Timer2().isActive());
    EXPECT_FALSE(w.GetGame().Timer1On());

    const auto secret = secrets.Fetch(f.Base());
    if (c.expectedSecret) {
      ASSERT_TRUE(secret.has_value());
      EXPECT_EQ(*secret, c.expectedSecret);
    } else {
      EXPECT_FALSE(secret.has_value());
    }
    // Without a settings file nothing is written, even though a login was set.
    if (!c.settingsExist) {
      EXPECT_FALSE(f.Exists(f.Base() + ".mvx"));
      continue;
    }
    // Only index 5 (the new login) and index 6 (the password line, now emptied) may differ; every
    // other line must come back unchanged.
    std::vector<std::string> after = before;
    after[5] = "maria";
    after[6] = "";
    EXPECT_EQ(SplitLines(f.ReadRaw(f.Base() + ".mvx")), after);
  }
}

}  // namespace
TEST_F(WindowTest, TransferIndicatorsShowTheViewStateAtOnce) {
  // Only the window is built, without showing it, since Changed updates the widgets directly.
  W();
  struct Case {
    LedColour led;
    QColor colour;
  };
  const Case cases[] = {{LedColour::Aqua, QColor(0, 255, 255)},
                        {LedColour::Lime, QColor(0, 255, 0)},
                        {LedColour::Red, QColor(255, 0, 0)},
                        {LedColour::Maroon, QColor(128, 0, 0)}};
  ViewState state;
  state.G1Max = 200;
  state.G1Position = 50;
  // Each LED state must reach the widget's Window colour at once, inside the Changed call.
  for (const Case& c : cases) {
    state.Led = c.led;
    W().View().Changed(state, ViewPart::Transfer);
    EXPECT_EQ(Child("Led")->palette().color(QPalette::Window), c.colour);
  }
  auto* g1 = Child<QProgressBar>("G1");
  EXPECT_EQ(g1->maximum(), 200);
  EXPECT_EQ(g1->value(), 50);
  EXPECT_FALSE(g1->isTextVisible());

  // Files beyond what the bar counts in int are shown in kilobytes, never as a wrapped value.
  state.G1Max = 8'000'000'000;
  // 4,000,000,000 of 8,000,000,000 must still be exactly half of the scaled bar, and the maximum
  // must stay positive.
  state.G1Position = 4'000'000'000;
  W().View().Changed(state, ViewPart::Transfer);
  EXPECT_GT(g1->maximum(), 0);
  EXPECT_EQ(g1->value(), g1->maximum() / 2);
}

// The label's frame shadow turns Sunken on press and Raised again on release.
TEST_F(WindowTest, StopButtonShowsItsPressedLookWhileHeld) {
  auto* stop = Child<QLabel>("btStp");
  QTest::mousePress(stop, Qt::LeftButton);
  EXPECT_EQ(stop->frameShadow(), QFrame::Sunken);
  QTest::mouseRelease(stop, Qt::LeftButton);
  EXPECT_EQ(stop->frameShadow(), QFrame::Raised);
}

}  // namespace mvx::test
