/*
 * Implements the shared helpers: a 32-bit linear congruential source, blank screen and cell
 * canvases, and painters that draw onto the caller's QPainter. Each painter sets the pen and brush
 * it needs and leaves them set, so callers choose their own again before drawing further. Helpers
 * that take a Seeded advance it, so the order of calls on one source decides the shapes drawn.
 */
#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace vendaro {

int Seeded::Next(int bound) {
  // The multiply and add wrap modulo 2^32 because state_ is unsigned, so the seed alone fixes the
  // whole sequence.
  state_ = state_ * 1664525u + 1013904223u;
  // The low 8 bits are dropped before the modulo; a bound of zero or less still advances the state
  // but returns 0.
  return bound <= 0 ? 0 : static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(bound));
}

// The integer is below 2^20, so the result lies in [0, 1) in steps of 2^-20 and never reaches 1.
double Seeded::Unit() { return Next(1 << 20) / static_cast<double>(1 << 20); }

QImage NewScreen() {
  // RGB32 carries no alpha, so whatever the painter leaves unpainted shows as this opaque black.
  QImage image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

QImage NewCell() {
  QImage image(kCell, kCell, QImage::Format_RGB32);
  // Every pixel starts as the key colour, so anything left unpainted is transparent in the game.
  image.fill(kFuchsia);
  return image;
}

void Sky(QPainter& p, const QRectF& area, const QColor& top, const QColor& horizon) {
  // The gradient runs from the area's top edge to its bottom edge, so the colour changes only with
  // y.
  QLinearGradient g(area.topLeft(), area.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, horizon);
  p.fillRect(area, g);
}

void Ridge(QPainter& p, Seeded& rnd, double baseY, double amplitude, double step, const QColor& colour) {
  QPolygonF shape;
  shape << QPointF(0, kScreenHeight);
  double y = baseY;
  // The loop runs one step past the right edge so the outline covers it. With step 18 it places
  // points at x = 0, 18, …, 486.
  for (double x = 0; x <= kScreenWidth + step; x += step) {
    // Each step is a random walk of at most half the amplitude either way, clamped to baseY ±
    // amplitude.
    y += (rnd.Unit() - 0.5) * amplitude;
    if (y < baseY - amplitude) y = baseY - amplitude;
    if (y > baseY + amplitude) y = baseY + amplitude;
    shape << QPointF(x, y);
  }
  shape << QPointF(kScreenWidth + step, kScreenHeight);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(shape);
}

void Stars(QPainter& p, Seeded& rnd, const QRectF& area, int count) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const double x = area.left() + rnd.Unit() * area.width();
    const double y = area.top() + rnd.Unit() * area.height();
    // Red and green share a level from 170 to 255 and blue runs from 226 to 255, so the stars are
    // pale and bluish.
    const int light = 170 + rnd.Next(86);
    p.setBrush(QColor(light, light, 255 - rnd.Next(30)));
    // About one draw in four gives a larger star.
    const double r = rnd.Next(4) == 0 ? 1.3 : 0.7;
    p.drawEllipse(QPointF(x, y), r, r);
  }
}

void House(QPainter& p, const QRectF& body, double roofHeight, const QColor& wall, const QColor& roof,
           bool lit) {
  p.setPen(QPen(wall.darker(160), 1));
  p.setBrush(wall);
  p.drawRect(body);
  QPolygonF gable;
  // The gable overhangs the walls by 4 px on each side, and its apex is roofHeight above the
  // middle of the top edge.
  gable << QPointF(body.left() - 4, body.top()) << QPointF(body.center().x(), body.top() - roofHeight)
        << QPointF(body.right() + 4, body.top());
  p.setPen(QPen(roof.darker(140), 1));
  p.setBrush(roof);
  p.drawPolygon(gable);
  // Windows are a fifth of the width, set one fifth in from each side and a quarter of the way
  // down. With width 130 they are 26 by 28.6.
  const double w = body.width() / 5;
  const QColor glass = lit ? QColor(255, 206, 110) : QColor(40, 44, 70);
  p.setPen(QPen(wall.darker(200), 1));
  p.setBrush(glass);
  p.drawRect(QRectF(body.left() + w, body.top() + body.height() * 0.25, w, w * 1.1));
  p.drawRect(QRectF(body.right() - 2 * w, body.top() + body.height() * 0.25, w, w * 1.1));
}

void ClockFace(QPainter& p, const QPointF& centre, double radius, double hour, double minute,
               const QColor& face, const QColor& ink) {
  p.setPen(QPen(ink, 2));
  p.setBrush(face);
  p.drawEllipse(centre, radius, radius);
  for (int k = 0; k < 12; ++k) {
    // Ticks are 30° apart. With (sin, −cos) and y growing downward, angle 0 points up and angles
    // turn clockwise.
    const double a = k * std::numbers::pi / 6;
    const QPointF dir(std::sin(a), -std::cos(a));
    p.setPen(QPen(ink, k % 3 == 0 ? 2.5 : 1.2));
    p.drawLine(centre + dir * radius * 0.78, centre + dir * radius * 0.92);
  }
  const double minuteAngle = minute / 60.0 * 2 * std::numbers::pi;
  // The hour hand adds the minute fraction, and fmod folds 12 onto 0. At 7:00 it turns 7/12 of a
  // circle, which is 210° from straight up.
  const double hourAngle = (std::fmod(hour, 12.0) + minute / 60.0) / 12.0 * 2 * std::numbers::pi;
  p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, centre + QPointF(std::sin(hourAngle), -std::cos(hourAngle)) * radius * 0.5);
  p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, centre + QPointF(std::sin(minuteAngle), -std::cos(minuteAngle)) * radius * 0.75);
}

void Gear(QPainter& p, const QPointF& centre, double radius, int teeth, const QColor& metal,
          const QColor& hole) {
  QPolygonF outline;
  // Each tooth takes four outline points, two on the full radius and two on 0.8 of it. Ten teeth
  // give 40 points, 9° apart.
  const int points = teeth * 4;
  for (int k = 0; k < points; ++k) {
    const double a = k * 2 * std::numbers::pi / points;
    const double r = (k % 4 < 2) ? radius : radius * 0.8;
    outline << centre + QPointF(std::cos(a), std::sin(a)) * r;
  }
  p.setPen(QPen(metal.darker(170), 1));
  p.setBrush(metal);
  p.drawPolygon(outline);
  p.setBrush(metal.lighter(115));
  // A lighter hub fills 0.55 of the radius, and the hole colour fills 0.18.
  p.drawEllipse(centre, radius * 0.55, radius * 0.55);
  p.setBrush(hole);
  p.drawEllipse(centre, radius * 0.18, radius * 0.18);
}

}  // namespace vendaro
