/*
 * Keeps the screen picture as a 32-bit RGB image painted at the widget's origin. ShowPicture
 * copies the core's bitmap in and paints at once, while SetImage swaps the image and only
 * schedules a paint.
 */
#include "ui/screen_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "screen/bitmap.h"

namespace mvx {

ScreenView::ScreenView(QWidget* parent)
    : QWidget(parent), image_(kWidth, kHeight, QImage::Format_RGB32) {
  image_.fill(Qt::black);
  setFixedSize(kWidth, kHeight);
  // Every pixel is painted from the picture: nothing behind it needs drawing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenView::SetImage(const QImage& image) {
  image_ = image;
  update();
}

void ScreenView::ShowPicture(const Bitmap& tela) {
  // The image is rebuilt only when the bitmap's size differs. Each bitmap row is read as three
  // bytes per pixel, with the first byte as red.
  if (image_.width() != tela.Width() || image_.height() != tela.Height())
    image_ = QImage(tela.Width(), tela.Height(), QImage::Format_RGB32);
  for (int y = 0; y < tela.Height(); ++y) {
    const std::uint8_t* from = tela.Row(y);
    auto* to = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = 0; x < tela.Width(); ++x, from += 3) to[x] = qRgb(from[0], from[1], from[2]);
  }
  repaint();
}

void ScreenView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Black is filled first because the widget is marked opaque, and the picture may be smaller than
  // the widget after a size change.
  painter.fillRect(event->rect(), Qt::black);
  painter.drawImage(QPoint(0, 0), image_);
}

}  // namespace mvx
