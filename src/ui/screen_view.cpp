#include "ui/screen_view.h"

#include <QPaintEvent>
#include <QPainter>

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

void ScreenView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::black);
  painter.drawImage(QPoint(0, 0), image_);
}

}  // namespace mvx
