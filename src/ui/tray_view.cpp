/*
 * Turns the core's tray bitmap into an ARGB image in which fuchsia pixels are fully transparent,
 * and paints only that image, so the parent shows through the clear pixels.
 */
#include "ui/tray_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "screen/bitmap.h"

namespace mvx {

TrayView::TrayView(QWidget* parent)
    : QWidget(parent), image_(kWidth, kHeight, QImage::Format_ARGB32) {
  image_.fill(Qt::transparent);
  setFixedSize(kWidth, kHeight);
}

void TrayView::ShowPicture(const Bitmap& tray) {
  if (image_.width() != tray.Width() || image_.height() != tray.Height())
    image_ = QImage(tray.Width(), tray.Height(), QImage::Format_ARGB32);
  for (int y = 0; y < tray.Height(); ++y) {
    const std::uint8_t* from = tray.Row(y);
    auto* to = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = 0; x < tray.Width(); ++x, from += 3) {
      const Rgb c{from[0], from[1], from[2]};
      // Only an exact match with kFuchsia becomes clear; every other colour is stored opaque.
      to[x] = c == kFuchsia ? qRgba(0, 0, 0, 0) : qRgb(c.r, c.g, c.b);
    }
  }
  update();
}

void TrayView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Painting is limited to the exposed rectangle; no background is drawn first.
  painter.setClipRect(event->rect());
  painter.drawImage(QPoint(0, 0), image_);
}

}  // namespace mvx
