// The Qt host: the view state shown in the widgets, the phrase box, the font table and the
// credential store's fallback.
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/qt/keychain_credential_store.h"
#include "ui/phrase_box.h"
#include "window_fixture.h"

namespace mvx::test {
namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST(QtView, StatusLineRepaintsBeforeAnyEventRuns) {
  QLabel stk;
  stk.resize(356, 13);
  stk.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&stk));
  QCoreApplication::processEvents();
  QtViewWidgets widgets;
  widgets.status = &stk;
  QtView view(widgets);
  PaintCounter counter(&stk);

  ViewState state;
  state.Status = std::string("Transferência 50%"_w);
  view.Changed(state, ViewPart::Status);
  EXPECT_GE(counter.paints, 1) << "painted while the thread is still busy";
  EXPECT_EQ(stk.text(), QString::fromUtf16(u"Transferência 50%"));
}

TEST_F(WindowTest, ViewStateShowsInTheWidgetsAsUnicode) {
  ShowWindow();
  ViewState& v = G().MutableView();
  v.Message = {std::string("Você vê uma espada."_w), "", std::string("“Fuja!”"_w)};
  G().ViewChanged(ViewPart::Message);
  EXPECT_EQ(MensagText(), QString::fromUtf16(u"Você vê uma espada.\n\n“Fuja!”"));

  v.Suggestions = {"Norte", "", std::string("Pegar a chave dourada do baú"_w)};
  G().ViewChanged(ViewPart::Suggestions);
  auto* sg1 = Child<QLabel>("Sg1");
  auto* sg3 = Child<QLabel>("Sg3");
  EXPECT_EQ(sg1->text(), QStringLiteral("Norte"));
  EXPECT_TRUE(Child<QLabel>("Sg2")->text().isEmpty());
  EXPECT_EQ(sg3->text(), QString::fromUtf16(u"Pegar a chave dourada do baú"));
  // Sized to their captions, which can be longer than the label was at start.
  EXPECT_GE(sg3->width(), sg3->fontMetrics().horizontalAdvance(sg3->text()));
  EXPECT_GE(sg1->width(), sg1->fontMetrics().horizontalAdvance(sg1->text()));
  EXPECT_LT(sg1->width(), sg3->width());
}

TEST(PhraseBoxAlone, EnterNeitherBreaksTheLineNorTypes) {
  // A box on its own: in the window, Enter also processes the phrase and empties the box.
  PhraseBox box;
  PhraseBox* frase = &box;
  QSignalSpy entered(frase, &PhraseBox::EnterPressed);
  QTest::keyClicks(frase, "pegue");
  QTest::keyClick(frase, Qt::Key_Return);
  QTest::keyClick(frase, Qt::Key_Enter);
  QTest::keyClick(frase, Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(frase, " a espada");
  EXPECT_EQ(frase->toPlainText(), QStringLiteral("pegue a espada"));
  EXPECT_EQ(frase->blockCount(), 1);
  EXPECT_EQ(entered.count(), 3);
}

TEST_F(WindowTest, MessageAreaHandsTheFocusToThePhraseBox) {
  ShowWindow();
  W().activateWindow();
  Settle();
  auto* mensag = Child<QPlainTextEdit>("Mensag");
  mensag->setFocus(Qt::MouseFocusReason);
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), Child("Frase"));
}

// No secret service on the session bus: the password lives in memory for the run and nothing
// is written to disk.
TEST(KeychainCredentialStore, WithoutAStoreSecretsStayInMemoryOnly) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(home.filePath("no-bus")));
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));

  KeychainCredentialStore store(QStringLiteral("Moravex"), 5000);
  const std::string secret("senha çá"_w);
  EXPECT_TRUE(store.Store("jogo", secret));
  EXPECT_TRUE(store.InMemoryOnly());
  EXPECT_EQ(store.Fetch("jogo").value_or("?"), secret);
  EXPECT_FALSE(store.Fetch("outro").has_value());
  EXPECT_TRUE(store.Erase("jogo"));
  EXPECT_FALSE(store.Fetch("jogo").has_value());

  QStringList written;
  QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) written << it.next();
  EXPECT_TRUE(written.isEmpty()) << written.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
}  // namespace mvx::test
