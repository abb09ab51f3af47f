/*
 * Paints object pictures for the demo, one QImage each. Every Paint function takes a fresh Cell,
 * which wraps an image from NewCell and a QPainter on it with antialiasing off. It draws shapes
 * whose pen and brush Outline sets, then returns the image from Done. PaintLanterna and PaintBau
 * take a flag that switches colours and shapes, and PaintChave and PaintEngrenagem put kFuchsia
 * inside their drawing.
 */
#include "items.h"

#include <QPainter>
#include <QPolygon>

#include "paint_kit.h"

namespace vendaro {
namespace {

// Every object is drawn without antialiasing: a blended edge pixel would be neither the key
// colour nor the object's, and show as a purple fringe in the tray.
class Cell {
 public:
  // image_ is declared before p_, so it exists when the painter begins on it; swapping the two
  // members would hand the painter an image not yet built.
  Cell() : image_(NewCell()), p_(&image_) { p_.setRenderHint(QPainter::Antialiasing, false); }
  QPainter& P() { return p_; }
  QImage Done() {
    // Ending the painter finishes the drawing and releases the image before it is returned.
    p_.end();
    return image_;
  }

 private:
  QImage image_;
  QPainter p_;
};

void Outline(QPainter& p, const QColor& fill) {
  // A 1-pixel pen of the fill darkened by darker(180), with the fill as brush; both hold for every
  // shape until changed.
  p.setPen(QPen(fill.darker(180), 1));
  p.setBrush(fill);
}

}  // namespace

QImage PaintCarta() {
  Cell c;
  QPainter& p = c.P();
  Outline(p, QColor(236, 226, 196));
  p.drawRect(4, 10, 32, 22);
  p.setPen(QPen(QColor(150, 130, 100), 1));
  p.drawLine(4, 10, 20, 22);
  p.drawLine(36, 10, 20, 22);
  Outline(p, QColor(170, 30, 30));
  // Centred at (20, 22), where the two lines meet.
  p.drawEllipse(17, 19, 6, 6);
  return c.Done();
}

QImage PaintMoedas() {
  Cell c;
  QPainter& p = c.P();
  const QColor copper(196, 110, 60);
  for (const QPoint& at : {QPoint(6, 18), QPoint(18, 12), QPoint(14, 22)}) {
    Outline(p, copper);
    p.drawEllipse(at.x(), at.y(), 16, 16);
    // Only the pen changes, so the inner ring is filled copper as well.
    p.setPen(QPen(copper.lighter(130), 1));
    p.drawEllipse(at.x() + 4, at.y() + 4, 8, 8);
  }
  return c.Done();
}

QImage PaintLanterna(bool lit) {
  Cell c;
  QPainter& p = c.P();
  Outline(p, QColor(60, 60, 66));
  p.drawRect(16, 4, 8, 4);
  // Qt angles are in sixteenths of a degree, so 0 to 180 * 16 draws the upper half.
  p.drawArc(13, 1, 14, 10, 0, 180 * 16);
  Outline(p, lit ? QColor(255, 210, 90) : QColor(120, 130, 140));
  p.drawRect(11, 9, 18, 22);
  Outline(p, QColor(60, 60, 66));
  p.drawRect(9, 31, 22, 5);
  p.drawLine(20, 9, 20, 31);
  if (lit) {
    Outline(p, QColor(255, 250, 220));
    p.drawEllipse(17, 16, 6, 9);
  }
  return c.Done();
}

QImage PaintChave() {
  Cell c;
  QPainter& p = c.P();
  Outline(p, QColor(110, 100, 96));
  p.drawEllipse(3, 13, 14, 14);
  p.drawRect(16, 18, 20, 4);
  p.drawRect(28, 22, 3, 7);
  p.drawRect(33, 22, 3, 5);
  // The pen from Outline stays, so the hole, centred at (10, 20) like the ring, gets the dark
  // edge.
  p.setBrush(kFuchsia);
  p.drawEllipse(7, 17, 6, 6);
  return c.Done();
}

QImage PaintFosforos() {
  Cell c;
  QPainter& p = c.P();
  Outline(p, QColor(200, 170, 80));
  p.drawRect(6, 16, 28, 16);
  Outline(p, QColor(170, 60, 40));
  p.drawRect(6, 20, 28, 6);
  for (int k = 0; k < 3; ++k) {
    // Outline replaced the pen, so the 2-pixel line pen is set again on each pass.
    p.setPen(QPen(QColor(230, 210, 160), 2));
    p.drawLine(10 + k * 8, 15, 14 + k * 8, 4);
    Outline(p, QColor(200, 40, 30));
    p.drawRect(13 + k * 8, 3, 3, 3);
  }
  return c.Done();
}

QImage PaintBau(bool open) {
  Cell c;
  QPainter& p = c.P();
  Outline(p, QColor(120, 72, 34));
  p.drawRect(4, 18, 32, 18);
  if (open) {
    Outline(p, QColor(40, 24, 12));
    p.drawRect(6, 16, 28, 4);
    Outline(p, QColor(140, 84, 40));
    p.drawRect(4, 4, 32, 10);
  } else {
    Outline(p, QColor(140, 84, 40));
    p.drawRect(4, 10, 32, 9);
    Outline(p, QColor(60, 60, 66));
    p.drawRect(18, 16, 4, 6);
  }
  return c.Done();
}

QImage PaintCaixa() {
  Cell c;
  QPainter& p = c.P();
  Outline(p, QColor(170, 40, 36));
  p.drawRect(4, 18, 32, 16);
  Outline(p, QColor(90, 90, 96));
  p.drawRect(14, 10, 12, 3);
  p.drawRect(14, 10, 2, 9);
  p.drawRect(24, 10, 2, 9);
  p.setPen(QPen(QColor(110, 20, 20), 1));
  p.drawLine(4, 24, 36, 24);
  return c.Done();
}

QImage PaintAlmotolia() {
  Cell c;
  QPainter& p = c.P();
  Outline(p, QColor(150, 150, 160));
  p.drawEllipse(8, 18, 20, 18);
  QPolygon spout;
  spout << QPoint(24, 22) << QPoint(37, 6) << QPoint(38, 8) << QPoint(27, 26);
  p.drawPolygon(spout);
  Outline(p, QColor(200, 170, 60));
  p.drawRect(14, 24, 8, 6);
  return c.Done();
}

QImage PaintEngrenagem() {
  Cell c;
  QPainter& p = c.P();
  Gear(p, QPointF(20, 20), 17, 10, QColor(206, 164, 70), kFuchsia);
  return c.Done();
}

QImage PaintMola() {
  Cell c;
  QPainter& p = c.P();
  p.setPen(QPen(QColor(150, 160, 176), 2));
  // No brush keeps the five ellipses as outlines; each is 8 high and 6 lower than the last, so
  // neighbours overlap by 2.
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k < 5; ++k) p.drawEllipse(10, 4 + k * 6, 20, 8);
  return c.Done();
}

QImage PaintPino() {
  Cell c;
  QPainter& p = c.P();
  Outline(p, QColor(176, 120, 60));
  p.drawRect(17, 8, 6, 26);
  p.drawRect(13, 5, 14, 4);
  QPolygon tip;
  tip << QPoint(17, 34) << QPoint(23, 34) << QPoint(20, 38);
  p.drawPolygon(tip);
  return c.Done();
}

}  // namespace vendaro
