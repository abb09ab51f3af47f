// A real game window on a real X server: a script draws a screen, and what the server shows in
// Tela is read back and compared with the core's back buffer, pixel for pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include "platform/qt/qt_view.h"
#include "screen/surfaces.h"
#include "screen_fixture.h"
#include "ui/screen_view.h"
#include "ui/tjogo.h"

namespace mvx::test {
namespace {

// Counts the paints of a widget as they happen.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

QImage Grab(TJogo& window) {
  ScreenView& tela = window.Tela();
  const QPoint at = tela.mapTo(&window, QPoint(0, 0));
  return window.screen()->grabWindow(window.winId(), at.x(), at.y(), 470, 220).toImage();
}

std::string Compare(const QImage& shot, const Bitmap& back) {
  if (shot.size() != QSize(470, 220)) return "grabbed a picture of another size";
  for (int y = 0; y < 220; ++y)
    for (int x = 0; x < 470; ++x)
      if (shot.pixel(x, y) != ToQt(back.Pixel(x, y)))
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs";
  return {};
}

TEST(ScreenWindow, TelaShowsTheComposedScreen) {
  ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("xcb"));
  GameFolder folder;
  QImage sala(470, 220, QImage::Format_RGB32);
  for (int y = 0; y < 220; ++y)
    for (int x = 0; x < 470; ++x) sala.setPixel(x, y, qRgb(x & 0xFF, (y * 3) & 0xFF, (x + y) & 0xFF));
  QImage shape = Solid(30, 20, kRed);
  shape.setPixel(0, 0, ToQt(kFuchsia));
  QImage hud = Solid(40, 10, kWhite);
  hud.setPixel(39, 9, ToQt(kFuchsia));
  folder.WriteRaw("sala.bmp", Bmp(sala));
  folder.WriteRaw("shape.bmp", Bmp(shape));
  folder.WriteRaw("hud.bmp", Bmp(hud));
  folder.Script("demo", {"tela sala.bmp", "shape 200,100,shape.bmp", "sombra 2,2,000000",
                         "tfont= 14,B..,FFFFFF,arial", "print 20,30,Olá, Vendaro!"_w.data(),
                         "hud= 420,200,hud.bmp", "refresh"});

  MemoryCredentialStore credentials;
  TJogo window(PathsFromFolder(folder.Dir().string(), folder.Base()), credentials);
  window.View().SetErrorBoxes(false);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  Game& game = window.GetGame();
  ASSERT_TRUE(game.HandleEvent([&] { game.RunScript("demo"); }));
  ASSERT_TRUE(window.View().Errors().isEmpty());
  const Bitmap& back = game.GetSurfaces().BackBuffer;
  ASSERT_EQ(back.Pixel(201, 101), kRed) << "the script drew nothing";
  // The text and its black shadow are on the back buffer, so on the screen compared below.
  int white = 0, black = 0;
  for (int y = 30; y < 60; ++y)
    for (int x = 20; x < 200; ++x) {
      const Rgb p = back.Pixel(x, y);
      white += p == Rgb{255, 255, 255};
      black += p == Rgb{0, 0, 0};
    }
  ASSERT_GT(white, 20) << "no text printed";
  ASSERT_GT(black, 20) << "no shadow printed";

  // The server may take a moment to receive the painted window.
  std::string difference = "not grabbed";
  for (int attempt = 0; attempt < 50 && !difference.empty(); ++attempt) {
    QCoreApplication::processEvents();
    difference = Compare(Grab(window), back);
    if (!difference.empty()) QTest::qWait(20);
  }
  EXPECT_EQ(difference, "");
}

TEST(ScreenWindow, EveryStepOfAnEffectIsPainted) {
  GameFolder folder;
  folder.WriteRaw("sala.bmp", Bmp(Solid(470, 220, kBlue)));
  folder.WriteRaw("outra.bmp", Bmp(Solid(470, 220, kGreen)));
  folder.Script("fx", {"reg 39,1", "tela sala.bmp", "bufx load,outra.bmp", "efeito persiana,6"});
  MemoryCredentialStore credentials;
  TJogo window(PathsFromFolder(folder.Dir().string(), folder.Base()), credentials);
  window.View().SetErrorBoxes(false);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  PaintCounter counter;
  window.Tela().installEventFilter(&counter);
  Game& game = window.GetGame();
  ASSERT_TRUE(game.HandleEvent([&] { game.RunScript("fx"); }));
  EXPECT_GE(counter.paints, 6);
  EXPECT_EQ(window.Tela().Image().pixel(0, 0), ToQt(kGreen));

  // A change of the screen is painted before the core goes on, without the event loop: a
  // paint merely scheduled would come only after the whole effect.
  const int before = counter.paints;
  game.MutableView().Tela.Fill(kRed);
  game.ViewChanged(ViewPart::Screen);
  EXPECT_EQ(counter.paints, before + 1);
  EXPECT_EQ(window.Tela().Image().pixel(469, 219), ToQt(kRed));
}

}  // namespace
}  // namespace mvx::test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
