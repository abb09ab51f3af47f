#include "platform/text/qt_text_renderer.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "game/cp1252.h"
#include "platform/text/font_faces.h"
#include "screen/bitmap.h"

namespace mvx {

namespace {

void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 3;
  static char name[] = "moravex";
  static char option[] = "-platform";
  static char platform[] = "offscreen";
  static char* argv[] = {name, option, platform, nullptr};
  // Lives as long as the program: fonts outlive any one renderer.
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

}  // namespace

void QtTextRenderer::DrawText(Bitmap& target, int x, int y, const std::string& text,
                              const FontSpec& font, std::uint32_t colour) {
  if (target.Empty() || text.empty()) return;
  EnsureGuiApplication();
  // Painted in place: the rows are already R, G, B bytes.
  QImage image(target.Data(), target.Width(), target.Height(),
               static_cast<qsizetype>(target.Stride()), QImage::Format_RGB888);
  QFont f = GameFont(font);
  // Smoothed edges would blend into the picture beneath; the games' text has none.
  f.setStyleStrategy(QFont::NoAntialias);
  const Rgb c = ColourToRgb(colour);
  const std::string utf8 = Cp1252ToUtf8(text);
  QPainter painter(&image);
  painter.setFont(f);
  painter.setPen(QColor(c.r, c.g, c.b));
  // The top of the letter cell at y, as the old desktop placed text.
  painter.drawText(QPoint(x, y + QFontMetrics(f).ascent()),
                   QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace mvx
