// The phrase box and the object trays of the game window: Enter runs the phrase, the box shows
// what the game leaves in it, and the trays show the objects with the skin through fuchsia.
#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>

#include "game/cp1252.h"
#include "ui/phrase_box.h"
#include "ui/tray_view.h"
#include "window_fixture.h"

namespace mvx::test {
namespace {

const QRgb kRed = qRgb(220, 0, 0);
const QRgb kBlue = qRgb(0, 0, 200);
const QRgb kFuchsiaPixel = qRgb(255, 0, 255);

// A 40 x 40 BMP picture: the top half in `top`, the bottom half in `bottom`.
std::string TwoHalves(QRgb top, QRgb bottom) {
  QImage image(40, 40, QImage::Format_RGB32);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) image.setPixel(x, y, y < 20 ? top : bottom);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes.toStdString();
}

class PhraseAndTrays : public WindowTest {
 protected:
  PhraseAndTrays() {
    folder.Data(".vrb", {"NORTE", "LESTE", "SUL", "OESTE", "PEGUE:PEGAR"});
    folder.Data(".plr", {"ESPADA", "ESCUDO", Utf8ToCp1252("MAÇÃ")});
    folder.Data(".msg", {"mensagens", Utf8ToCp1252("Não entendi."), "Nada.", "Sem saída."});
    const std::vector<std::string> objects{
        "ESPADA", "a espada", "sala", "....................", "1", "1", "espada.bmp", "", "", "",
        "ESCUDO", "o escudo", "jog1", "X...................", "1", "1", "escudo.bmp", "", "", ""};
    folder.Data(".obj", objects);
    // The sword's lower half is fuchsia: the skin must show through it.
    folder.WriteRaw("espada.bmp", TwoHalves(kRed, kFuchsiaPixel));
    folder.WriteRaw("escudo.bmp", TwoHalves(kBlue, kBlue));
    folder.Script("inicio", {"irpara sala"});
    folder.Script("sala", {"inc 70", Utf8ToCp1252("msg= Você está na sala."), "fim"});
    folder.Script("05001000", {"pegue ESPADA", "objs loc", "objs jog",
                               Utf8ToCp1252("msg= Você pegou a espada.")});
    folder.Script("05003000", {Utf8ToCp1252("msg= Maçã não se pega.")});
  }

  PhraseBox* Frase() { return Child<PhraseBox>("Frase"); }
  // Types the phrase as keys carrying text (accented letters included) and presses Enter.
  void Type(const QString& phrase) {
    for (const QChar c : phrase) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(Frase(), &press);
      QCoreApplication::sendEvent(Frase(), &release);
    }
    QTest::keyClick(Frase(), Qt::Key_Return);
    Settle();
  }
  QString Status() { return Child<QLabel>("Stk")->text(); }
  // The window as it is painted, the trays over its background.
  QRgb Shown(int x, int y) { return W().grab().toImage().pixel(x, y); }
  QRgb Background() { return W().palette().color(QPalette::Window).rgb(); }
};

TEST_F(PhraseAndTrays, EnterRunsThePhrasesCommandScriptAndEmptiesTheBox) {
  ShowWindow();
  Type(QStringLiteral("pegue a espada"));
  EXPECT_EQ(MensagText(), QStringLiteral("Você pegou a espada."));
  EXPECT_EQ(Status(), QStringLiteral("] PEGUE A ESPADA"));
  EXPECT_EQ(Frase()->toPlainText(), QString());
  EXPECT_EQ(R(31), 5);
  EXPECT_EQ(R(32), 1);
  EXPECT_TRUE(W().View().Errors().isEmpty());
}

TEST_F(PhraseAndTrays, AccentedPhraseCrossesIntoTheGamesText) {
  ShowWindow();
  Type(QStringLiteral("pegue a maçã"));
  EXPECT_EQ(Status(), QStringLiteral("] PEGUE A MAÇÃ"));
  EXPECT_EQ(MensagText(), QStringLiteral("Maçã não se pega."));
}

TEST_F(PhraseAndTrays, EnterNeverBreaksTheLine) {
  ShowWindow();
  QTest::keyClicks(Frase(), "xyz");
  QTest::keyClick(Frase(), Qt::Key_Enter);
  EXPECT_EQ(Frase()->toPlainText(), QString());
  EXPECT_EQ(MensagText(), QStringLiteral("Não entendi."));
}

TEST_F(PhraseAndTrays, EmptyPhraseRunsTheLocationAgain) {
  ShowWindow();
  ASSERT_EQ(R(70), 1);
  Type(QString());
  EXPECT_EQ(R(70), 2);
  EXPECT_EQ(MensagText(), QStringLiteral("Você está na sala."));
}

TEST_F(PhraseAndTrays, APhraseTheCountdownSwallowsStaysInTheBox) {
  folder.Script("inicio", {"reg 8,1", "fncdef 2,prazo", "irpara sala"});
  folder.Script("prazo", {"msg= Tarde demais."});
  ShowWindow();
  Type(QStringLiteral("pegue a espada"));
  EXPECT_EQ(MensagText(), QStringLiteral("Tarde demais."));
  EXPECT_EQ(Frase()->toPlainText(), QStringLiteral("pegue a espada"));
}

TEST_F(PhraseAndTrays, TheGameSettingThePhraseShowsInTheBox) {
  ShowWindow();
  G().MutableView().Frase = Utf8ToCp1252("olhe a maçã");
  G().ViewChanged(ViewPart::Phrase);
  EXPECT_EQ(Frase()->toPlainText(), QStringLiteral("olhe a maçã"));
}

TEST_F(PhraseAndTrays, TraysSitUnderTheirCaptions) {
  const std::pair<const char*, QRect> trays[] = {{"ObjLoc", {22, 346, 200, 40}},
                                                 {"ObjJog", {259, 388, 200, 40}}};
  for (const auto& [name, rect] : trays) {
    SCOPED_TRACE(name);
    auto* tray = Child<TrayView>(name);
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->parentWidget(), &W());
    EXPECT_EQ(tray->geometry(), rect);
  }
}

TEST_F(PhraseAndTrays, TraysShowTheObjectsWithTheSkinThroughFuchsia) {
  ShowWindow();
  // The sword lies here in the first cell; its fuchsia half and the empty cells show the skin.
  EXPECT_EQ(Shown(22 + 10, 346 + 5), kRed);
  EXPECT_EQ(Shown(22 + 39, 346 + 19), kRed);
  EXPECT_EQ(Shown(22 + 10, 346 + 30), Background());
  EXPECT_EQ(Shown(22 + 60, 346 + 5), Background());
  EXPECT_EQ(qAlpha(Child<TrayView>("ObjLoc")->Image().pixel(10, 30)), 0);
  // The shield is carried.
  EXPECT_EQ(Shown(259 + 10, 388 + 30), kBlue);
  EXPECT_EQ(Shown(259 + 50, 388 + 10), Background());

  // Taking the sword redraws both trays: here is empty, the sword comes first in the hands
  // (object list order).
  Type(QStringLiteral("pegue a espada"));
  EXPECT_EQ(Shown(22 + 10, 346 + 5), Background());
  EXPECT_EQ(Shown(259 + 10, 388 + 5), kRed);
  EXPECT_EQ(Shown(259 + 10, 388 + 30), Background());
  EXPECT_EQ(Shown(259 + 50, 388 + 10), kBlue);
}

}  // namespace
}  // namespace mvx::test
