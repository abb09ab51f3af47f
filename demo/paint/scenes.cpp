/*
 * Paints each screen on a fresh 470x220 black canvas with antialiasing, back to front: sky, ridges
 * and ground first, then buildings, furniture and figures, because later shapes cover earlier
 * ones. Pictures that need randomness make their own Seeded with a fixed seed. Every random draw
 * consumes the sequence in call order, so inserting or reordering one moves every later random
 * shape in that picture. Two-state pictures share one function and branch only where the states
 * differ. The lantern hud is set pixel by pixel, without a painter.
 */
#include "scenes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>

#include "paint_kit.h"

namespace vendaro {
namespace {

// The dusk pair colours the road, the square and the workshop window. The night pair colours only
// the final scene.
const QColor kDuskTop(24, 22, 58);
const QColor kDuskHorizon(232, 132, 86);
const QColor kNightTop(8, 10, 30);
const QColor kNightHorizon(40, 44, 96);

// The trunk fills the lowest 15% in a darker shade. Above it, three triangles, each 45% of the
// height tall, start a quarter lower each time and widen. With height 60 the tiers start 60, 45
// and 30 above the base, have half-widths 10.8, 15.6 and 20.4, and the lowest ends 3 px above the
// base.
void Pine(QPainter& p, double x, double baseY, double height, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour.darker(130));
  p.drawRect(QRectF(x - 2, baseY - height * 0.15, 4, height * 0.15));
  p.setBrush(colour);
  for (int tier = 0; tier < 3; ++tier) {
    const double top = baseY - height + tier * height * 0.25;
    const double half = height * (0.18 + tier * 0.08);
    QPolygonF t;
    t << QPointF(x, top) << QPointF(x - half, top + height * 0.45) << QPointF(x + half, top + height * 0.45);
    p.drawPolygon(t);
  }
}

// The clock tower of the square: a stone shaft with a pointed roof and its face.
void Tower(QPainter& p, double left, double right, double top, double bottom, double hour, double minute,
           const QColor& face) {
  // The gradient runs across the shaft, lighter on the left side.
  QLinearGradient stone(QPointF(left, 0), QPointF(right, 0));
  stone.setColorAt(0, QColor(96, 84, 96));
  stone.setColorAt(1, QColor(58, 50, 66));
  p.setPen(QPen(QColor(40, 34, 44), 1));
  p.setBrush(stone);
  p.drawRect(QRectF(left, top, right - left, bottom - top));
  QPolygonF roof;
  // The roof overhangs by 8 px and rises 40 px.
  roof << QPointF(left - 8, top) << QPointF((left + right) / 2, top - 40) << QPointF(right + 8, top);
  p.setBrush(QColor(70, 40, 48));
  p.drawPolygon(roof);
  p.setPen(QPen(QColor(70, 62, 74), 1));
  // Mortar lines start 70 px down, below the face, whose rim reaches 35 + 26 = 61 px down, and
  // repeat every 14 px.
  for (double y = top + 70; y < bottom; y += 14) p.drawLine(QPointF(left, y), QPointF(right, y));
  ClockFace(p, QPointF((left + right) / 2, top + 35), 26, hour, minute, face, QColor(30, 24, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(46, 30, 20));
  QPainterPath door;
  const double cx = (left + right) / 2;
  door.moveTo(cx - 14, bottom);
  door.lineTo(cx - 14, bottom - 28);
  // The arc starts at 180° with a sweep of −180°, which traces the top half from left to right.
  // The door is 28 wide, and its arch peaks 42 above the bottom.
  door.arcTo(QRectF(cx - 14, bottom - 42, 28, 28), 180, -180);
  door.lineTo(cx + 14, bottom);
  door.closeSubpath();
  p.drawPath(door);
}

void Cobbles(QPainter& p, Seeded& rnd, double top, const QColor& base) {
  // The ground is filled first, then the stones are outlined over it row by row.
  p.fillRect(QRectF(0, top, kScreenWidth, kScreenHeight - top), base);
  p.setPen(QPen(base.darker(135), 1));
  p.setBrush(Qt::NoBrush);
  for (double y = top + 4; y < kScreenHeight; y += 9) {
    // Each row starts a random 0 to 11 px left of the edge so joints don't line up. Stones are
    // 12x7 and spaced 14 to 19 px apart, and rows are 9 px apart.
    const double offset = rnd.Next(12);
    for (double x = -offset; x < kScreenWidth; x += 14 + rnd.Next(6))
      p.drawRoundedRect(QRectF(x, y, 12, 7), 3, 3);
  }
}

void Beams(QPainter& p, const QColor& wood) {
  p.setPen(QPen(wood.darker(150), 1));
  p.setBrush(wood);
  p.drawRect(QRectF(0, 0, kScreenWidth, 14));
  // A 14 px beam runs along the ceiling. Posts stand every 110 px from x = 30, giving four: at 30,
  // 140, 250 and 360.
  for (double x = 30; x < kScreenWidth; x += 110) p.drawRect(QRectF(x, 0, 12, kScreenHeight));
}

// The body is a trapezoid 70 tall, widening from 28 to 48. Chord angles are in sixteenths of a
// degree, so 0 to 180*16 gives the upper half of the head as hair, and a bun sits on top.
void Person(QPainter& p, double cx, double floorY, const QColor& dress, const QColor& apron) {
  p.setPen(QPen(QColor(40, 24, 20), 1));
  p.setBrush(dress);
  QPolygonF body;
  body << QPointF(cx - 14, floorY - 70) << QPointF(cx + 14, floorY - 70) << QPointF(cx + 24, floorY)
       << QPointF(cx - 24, floorY);
  p.drawPolygon(body);
  p.setBrush(apron);
  p.drawRect(QRectF(cx - 11, floorY - 52, 22, 40));
  p.setBrush(QColor(224, 180, 140));
  p.drawEllipse(QPointF(cx, floorY - 84), 12, 14);
  p.setBrush(QColor(70, 50, 40));
  p.drawChord(QRectF(cx - 13, floorY - 100, 26, 22), 0, 180 * 16);
  p.drawEllipse(QPointF(cx, floorY - 101), 6, 5);
}

}  // namespace

QImage PaintEstrada() {
  QImage image = NewScreen();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Seeded rnd(11);
  Sky(p, QRectF(0, 0, kScreenWidth, 130), kDuskTop, kDuskHorizon);
  Stars(p, rnd, QRectF(0, 0, kScreenWidth, 50), 40);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 226, 180));
  p.drawEllipse(QPointF(80, 100), 14, 14);
  // The farther, higher and rougher ridge is painted first so the nearer one overlaps it.
  Ridge(p, rnd, 95, 22, 18, QColor(92, 70, 120));
  Ridge(p, rnd, 118, 14, 24, QColor(60, 48, 88));
  // Vendaro on its hill, up the road.
  p.setBrush(QColor(44, 52, 60));
  // The houses and tower below stand on this hill.
  p.drawEllipse(QRectF(250, 96, 230, 70));
  House(p, QRectF(300, 86, 26, 18), 10, QColor(120, 100, 96), QColor(90, 50, 50), true);
  House(p, QRectF(334, 90, 22, 16), 9, QColor(110, 96, 90), QColor(80, 46, 50), false);
  House(p, QRectF(400, 88, 28, 18), 11, QColor(124, 104, 96), QColor(96, 52, 52), true);
  p.setBrush(QColor(78, 68, 84));
  p.drawRect(QRectF(364, 50, 16, 46));
  QPolygonF spire;
  spire << QPointF(360, 50) << QPointF(372, 34) << QPointF(384, 50);
  p.setBrush(QColor(70, 40, 48));
  p.drawPolygon(spire);
  p.setBrush(QColor(238, 226, 190));
  p.drawEllipse(QPointF(372, 60), 4, 4);
  // The road climbs from the traveller's feet to the village.
  QPolygonF road;
  // The road is wide at the bottom edge (x 170 to 310) and zigzags up, narrowing to 10 px at y 118
  // near the village.
  road << QPointF(170, 220) << QPointF(310, 220) << QPointF(250, 170) << QPointF(320, 130)
       << QPointF(340, 118) << QPointF(330, 118) << QPointF(290, 132) << QPointF(200, 168);
  // Sky is reused as a vertical gradient for the ground from y 140 down. It is drawn before the
  // road so the road lies on top.
  Sky(p, QRectF(0, 140, kScreenWidth, 80), QColor(52, 60, 46), QColor(34, 40, 30));
  p.setBrush(QColor(150, 118, 86));
  p.drawPolygon(road);
  // Pines step 18 px with 0 to 7 px of jitter, have bases between y 160 and 209 and heights from
  // 50 to 79. They are drawn after the road, so they can cover its edges.
  for (int k = 0; k < 9; ++k) Pine(p, 10 + k * 18 + rnd.Next(8), 160 + rnd.Next(50), 50 + rnd.Next(30), QColor(24, 50, 40));
  // A second, darker stand on the right spaces its pines 24 px apart.
  for (int k = 0; k < 6; ++k) Pine(p, 330 + k * 24 + rnd.Next(8), 170 + rnd.Next(45), 46 + rnd.Next(28), QColor(20, 44, 36));
  return image;
}

QImage PaintPraca() {
  QImage image = NewScreen();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Seeded rnd(23);
  Sky(p, QRectF(0, 0, kScreenWidth, 150), kDuskTop, kDuskHorizon);
  Stars(p, rnd, QRectF(0, 0, kScreenWidth, 60), 50);
  Ridge(p, rnd, 110, 26, 20, QColor(86, 66, 116));
  Cobbles(p, rnd, 170, QColor(96, 90, 92));
  // The old master's workshop to the west; its door is link 2.
  House(p, QRectF(10, 110, 130, 90), 40, QColor(132, 112, 96), QColor(84, 60, 60), false);
  // The door rectangle is painted over the workshop's front wall.
  p.setBrush(QColor(60, 42, 30));
  p.drawRect(QRectF(50, 140, 40, 60));
  // The inn to the east, its windows warm; its door is link 1.
  House(p, QRectF(330, 90, 130, 110), 44, QColor(150, 120, 96), QColor(110, 56, 50), true);
  // A warm rectangle is covered by a darker door inset 4 px at the top and sides, leaving a
  // glowing frame. Two panes then go on the door.
  p.setBrush(QColor(255, 190, 100));
  p.drawRect(QRectF(368, 130, 44, 70));
  p.setBrush(QColor(80, 52, 34));
  p.drawRect(QRectF(372, 134, 36, 66));
  p.setBrush(QColor(255, 206, 110));
  p.drawRect(QRectF(380, 144, 8, 10));
  p.drawRect(QRectF(392, 144, 8, 10));
  // The tower, stuck at midnight; its face is link 0.
  Tower(p, 205, 265, 30, 200, 12, 0, QColor(236, 222, 186));
  // The fountain.
  p.setBrush(QColor(120, 120, 130));
  // The fountain is a stone basin with a water ellipse inside and a column above.
  p.drawEllipse(QRectF(140, 180, 60, 20));
  p.setBrush(QColor(70, 110, 150));
  p.drawEllipse(QRectF(146, 182, 48, 12));
  p.setBrush(QColor(120, 120, 130));
  p.drawRect(QRectF(166, 160, 8, 26));
  return image;
}

QImage PaintEstalagem() {
  QImage image = NewScreen();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Seeded rnd(37);
  // The gradient serves as the back wall. The floor below y 170 gets boards slanting 20 px left
  // from top to bottom.
  Sky(p, QRectF(0, 0, kScreenWidth, 170), QColor(70, 40, 26), QColor(130, 80, 44));
  p.fillRect(QRectF(0, 170, kScreenWidth, 50), QColor(88, 56, 34));
  p.setPen(QPen(QColor(64, 40, 24), 1));
  for (double x = 0; x < kScreenWidth; x += 30) p.drawLine(QPointF(x, 170), QPointF(x - 20, 220));
  Beams(p, QColor(60, 36, 20));
  // Shelves of bottles behind the counter.
  for (int shelf = 0; shelf < 2; ++shelf) {
    // There are two shelves, 36 px apart. Each has a plank and eight 9x20 bottles with random
    // colours, their tops between 4 and 9 px below the shelf line.
    const double y = 50 + shelf * 36;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(74, 44, 24));
    p.drawRect(QRectF(300, y + 24, 160, 5));
    for (int b = 0; b < 8; ++b) {
      p.setBrush(QColor(40 + rnd.Next(80), 70 + rnd.Next(90), 40 + rnd.Next(60)));
      p.drawRoundedRect(QRectF(306 + b * 19, y + 4 + rnd.Next(6), 9, 20), 3, 3);
    }
  }
  // The hearth and its fire.
  p.setBrush(QColor(90, 84, 80));
  // The hearth is a stone block with a near-black opening.
  p.drawRect(QRectF(20, 80, 100, 100));
  p.setBrush(QColor(20, 12, 8));
  p.drawRect(QRectF(36, 110, 68, 70));
  // The fire fades to the opening's own near-black at radius 40, so its edge blends into the
  // hearth.
  QRadialGradient fire(QPointF(70, 170), 40);
  fire.setColorAt(0, QColor(255, 230, 120));
  fire.setColorAt(0.5, QColor(240, 120, 40));
  fire.setColorAt(1, QColor(20, 12, 8));
  p.setBrush(fire);
  p.drawEllipse(QPointF(70, 168), 32, 30);
  // Dona Zulmira behind her counter (link 0 of the script).
  Person(p, 235, 176, QColor(120, 40, 50), QColor(230, 220, 200));
  // The counter is painted after the figure and covers her below y 130, leaving only her head and
  // shoulders.
  p.setPen(QPen(QColor(50, 30, 16), 1));
  p.setBrush(QColor(112, 70, 38));
  p.drawRect(QRectF(140, 130, 330, 48));
  p.setBrush(QColor(140, 92, 52));
  p.drawRect(QRectF(134, 124, 336, 8));
  // Hanging lamps.
  for (double x : {180.0, 300.0, 420.0}) {
    // Each glow fades to alpha 0, so the painter blends it over the beam and wall beneath.
    p.setPen(QPen(QColor(40, 30, 20), 1));
    p.drawLine(QPointF(x, 14), QPointF(x, 34));
    QRadialGradient glow(QPointF(x, 40), 18);
    glow.setColorAt(0, QColor(255, 236, 160));
    glow.setColorAt(1, QColor(255, 180, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(x, 40), 18, 18);
  }
  return image;
}

QImage PaintOficina() {
  QImage image = NewScreen();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Seeded rnd(41);
  // The gradient is the back wall, and the floor starts at y 180.
  Sky(p, QRectF(0, 0, kScreenWidth, 180), QColor(52, 48, 62), QColor(88, 72, 70));
  p.fillRect(QRectF(0, 180, kScreenWidth, 40), QColor(70, 52, 40));
  Beams(p, QColor(56, 40, 30));
  // A window on the dusk.
  Sky(p, QRectF(60, 40, 70, 50), kDuskTop, kDuskHorizon);
  // The window's frame and centre bar are drawn over its small dusk gradient.
  p.setPen(QPen(QColor(50, 36, 28), 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(60, 40, 70, 50));
  p.drawLine(QPointF(95, 40), QPointF(95, 90));
  // The wall of stopped clocks, each at its own hour.
  for (int k = 0; k < 6; ++k) {
    // The clocks form a 3x2 grid at x 170, 226 and 282 and y 50 and 102. Hours are 0 to 11, and
    // minutes are multiples of 5 from 0 to 55.
    const double x = 170 + (k % 3) * 56;
    const double y = 50 + (k / 3) * 52;
    ClockFace(p, QPointF(x, y), 18, rnd.Next(12), rnd.Next(12) * 5, QColor(226, 214, 180), QColor(40, 30, 24));
  }
  // The workbench with its tools.
  p.setPen(QPen(QColor(40, 26, 16), 1));
  // The bench top has two legs. Each gear's hole uses the bench colour, so it reads as the wood
  // showing through.
  p.setBrush(QColor(120, 82, 48));
  p.drawRect(QRectF(20, 140, 300, 12));
  p.drawRect(QRectF(30, 152, 10, 50));
  p.drawRect(QRectF(300, 152, 10, 50));
  Gear(p, QPointF(90, 132), 9, 10, QColor(190, 150, 70), QColor(120, 82, 48));
  Gear(p, QPointF(116, 134), 6, 8, QColor(170, 170, 176), QColor(120, 82, 48));
  p.setPen(QPen(QColor(60, 60, 64), 3));
  // A thick grey line lies on the bench as a tool.
  p.drawLine(QPointF(180, 136), QPointF(220, 130));
  // The chest by the wall.
  p.setPen(QPen(QColor(40, 24, 12), 1));
  // The chest has a body, a rounded lid and a grey plate on the front.
  p.setBrush(QColor(110, 66, 30));
  p.drawRect(QRectF(360, 150, 90, 50));
  p.setBrush(QColor(130, 80, 38));
  p.drawRoundedRect(QRectF(356, 136, 98, 20), 6, 6);
  p.setBrush(QColor(60, 60, 66));
  p.drawRect(QRectF(400, 150, 10, 12));
  return image;
}

QImage PaintTorre(bool doorOpen) {
  QImage image = NewScreen();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Seeded rnd(53);
  Sky(p, QRectF(0, 0, kScreenWidth, 220), QColor(80, 74, 84), QColor(56, 50, 60));
  // Courses of stone blocks.
  p.setPen(QPen(QColor(44, 40, 48), 1));
  // Twelve rows of 20 px cover all 220 px. Odd rows shift by half a block to stagger the joints,
  // and each block gets its own grey.
  for (int row = 0; row < 12; ++row) {
    const double y = row * 20;
    const double offset = (row % 2) * 22;
    for (double x = -offset; x < kScreenWidth; x += 44) {
      const int shade = 84 + rnd.Next(26);
      p.setBrush(QColor(shade, shade - 6, shade + 4));
      p.drawRect(QRectF(x, y, 44, 20));
    }
  }
  // The arched oak door.
  QPainterPath arch;
  // Straight sides rise from 212 to 110, and the half-ellipse over the 110 px width peaks at y 65.
  arch.moveTo(180, 212);
  arch.lineTo(180, 110);
  arch.arcTo(QRectF(180, 65, 110, 90), 180, -180);
  arch.lineTo(290, 212);
  arch.closeSubpath();
  p.setPen(QPen(QColor(40, 34, 40), 4));
  if (doorOpen) {
    p.setBrush(QColor(16, 12, 14));
    p.drawPath(arch);
    // Steps going up into the dark, and the door swung against the wall.
    p.setPen(QPen(QColor(70, 60, 56), 2));
    for (int k = 0; k < 6; ++k) p.drawLine(QPointF(196 + k * 6, 206 - k * 16), QPointF(274 - k * 6, 206 - k * 16));
    p.setPen(QPen(QColor(40, 26, 16), 1));
    p.setBrush(QColor(96, 62, 34));
    QPolygonF leaf;
    leaf << QPointF(290, 110) << QPointF(330, 96) << QPointF(330, 218) << QPointF(290, 212);
    p.drawPolygon(leaf);
  } else {
    QLinearGradient wood(QPointF(180, 0), QPointF(290, 0));
    wood.setColorAt(0, QColor(110, 70, 36));
    wood.setColorAt(1, QColor(80, 50, 26));
    p.setBrush(wood);
    p.drawPath(arch);
    p.setPen(QPen(QColor(56, 34, 18), 2));
    // Planks are every 18 px, with two iron straps and a dark round fitting with a short bar below
    // it.
    for (double x = 198; x < 290; x += 18) p.drawLine(QPointF(x, 80), QPointF(x, 212));
    p.setPen(QPen(QColor(40, 40, 44), 5));
    p.drawLine(QPointF(182, 130), QPointF(288, 130));
    p.drawLine(QPointF(182, 180), QPointF(288, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    p.drawEllipse(QPointF(270, 156), 6, 6);
    p.drawRect(QRectF(268, 156, 4, 10));
  }
  // The strip along the bottom is drawn last, over both states.
  p.fillRect(QRectF(0, 212, kScreenWidth, 8), QColor(60, 56, 58));
  return image;
}

QImage PaintMecanismo(bool repaired) {
  QImage image = NewScreen();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Sky(p, QRectF(0, 0, kScreenWidth, 220), QColor(60, 44, 30), QColor(34, 24, 18));
  // The back of the face, with the evening coming through the glass.
  QRadialGradient glass(QPointF(380, 80), 70);
  glass.setColorAt(0, QColor(240, 170, 120));
  glass.setColorAt(1, QColor(110, 70, 60));
  p.setPen(QPen(QColor(30, 20, 14), 4));
  p.setBrush(glass);
  p.drawEllipse(QPointF(380, 80), 66, 66);
  Beams(p, QColor(70, 46, 28));
  // The wheels of the movement.
  const QColor brass(196, 156, 72);
  Gear(p, QPointF(150, 90), 48, 18, brass, QColor(34, 24, 18));
  Gear(p, QPointF(232, 70), 26, 12, brass.darker(110), QColor(34, 24, 18));
  Gear(p, QPointF(226, 140), 20, 10, QColor(170, 170, 176), QColor(34, 24, 18));
  if (repaired) {
    Gear(p, QPointF(274, 110), 16, 9, QColor(220, 180, 90), QColor(34, 24, 18));
  } else {
    p.setPen(QPen(QColor(120, 100, 80), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(274, 110), 16, 16);
  }
  // The pendulum: hanging still, or caught in mid-swing.
  const QPointF pivot(150, 150);
  // Repaired, the bob is caught to the left. Otherwise it hangs straight below the pivot.
  const QPointF bob = repaired ? QPointF(120, 212) : QPointF(150, 214);
  p.setPen(QPen(QColor(150, 120, 60), 3));
  p.drawLine(pivot, bob);
  p.setPen(QPen(QColor(90, 70, 30), 1));
  p.setBrush(QColor(210, 170, 80));
  p.drawEllipse(bob, 14, 8);
  return image;
}

QImage PaintEscuro() {
  QImage image = NewScreen();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Sky(p, QRectF(0, 0, kScreenWidth, 220), QColor(14, 12, 12), QColor(6, 5, 5));
  // Barely there: the outline of a wheel and the pale disc of the face.
  p.setPen(QPen(QColor(30, 26, 24), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(150, 90), 48, 48);
  p.setPen(QPen(QColor(40, 32, 30), 2));
  p.drawEllipse(QPointF(380, 80), 66, 66);
  return image;
}

QImage PaintFinal() {
  QImage image = NewScreen();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Seeded rnd(71);
  Sky(p, QRectF(0, 0, kScreenWidth, 160), kNightTop, kNightHorizon);
  Stars(p, rnd, QRectF(0, 0, kScreenWidth, 120), 120);
  p.setPen(Qt::NoPen);
  // A disc in the sky's top colour, offset 8 right and 4 up, covers most of the moon and leaves a
  // crescent.
  p.setBrush(QColor(240, 236, 210));
  p.drawEllipse(QPointF(420, 36), 16, 16);
  p.setBrush(kNightTop);
  p.drawEllipse(QPointF(428, 32), 14, 14);
  Ridge(p, rnd, 120, 24, 20, QColor(30, 30, 60));
  Cobbles(p, rnd, 176, QColor(60, 58, 70));
  // Houses alternate in height by 8 px on the left and 10 px on the right.
  for (int k = 0; k < 4; ++k)
    House(p, QRectF(10 + k * 46, 120 + (k % 2) * 8, 38, 56), 20, QColor(90, 80, 90), QColor(70, 40, 48), true);
  for (int k = 0; k < 4; ++k)
    House(p, QRectF(290 + k * 44, 118 + (k % 2) * 10, 38, 58), 20, QColor(96, 84, 90), QColor(76, 44, 50), true);
  // The tower keeps time again: seven o'clock, its face lit from inside.
  QRadialGradient halo(QPointF(235, 65), 60);
  // The halo fades from alpha 160 to 0 and is drawn before the tower, so it glows around the
  // shaft.
  halo.setColorAt(0, QColor(255, 230, 150, 160));
  halo.setColorAt(1, QColor(255, 230, 150, 0));
  p.setBrush(halo);
  p.drawEllipse(QPointF(235, 65), 60, 60);
  Tower(p, 205, 265, 30, 200, 7, 0, QColor(255, 238, 170));
  // Strings of little lights across the square.
  for (int k = 0; k < 22; ++k) {
    // There are 22 lights from x 20 to 440 along a sine wave of y 100 ± 14, with warm random
    // colours.
    const double x = 20 + k * 20;
    const double y = 100 + 14 * std::sin(k * 0.55);
    p.setBrush(QColor(255, 120 + rnd.Next(120), 60 + rnd.Next(80)));
    p.drawEllipse(QPointF(x, y), 2.5, 2.5);
  }
  return image;
}

QImage PaintLanternHud() {
  // Ordered dithering keeps the picture two-coloured, so the key colour stays exact.
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // Every pixel is set in the loop below, so no fill is needed.
  QImage image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
  const QRgb dark = qRgb(16, 10, 4);
  const QRgb key = kFuchsia.rgb();
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      // Distances are scaled so d = 1 on an ellipse with half-axes 216.2 px (0.46 of 470) and
      // 123.2 px (0.56 of 220).
      const double dx = (x - kScreenWidth / 2.0) / (kScreenWidth * 0.46);
      const double dy = (y - kScreenHeight / 2.0) / (kScreenHeight * 0.56);
      const double d = std::sqrt(dx * dx + dy * dy);
      // Cover is negative inside d = 0.7 and exceeds 1 beyond d = 1.05. At the middle of the right
      // edge, dx ≈ 1.087, so cover ≈ 1.06 and the pixel is dark.
      const double cover = (d - 0.7) / 0.35;  // 0 inside the light, 1 at the dark rim
      // The matrix holds 0 to 15. At cover 0.5, cover*16 = 8 beats the 8 cells valued 0 to 7, so
      // half the pixels are dark. At cover 1 or more every cell is dark, and at 0 or less none is.
      const bool isDark = cover * 16 > kBayer[y % 4][x % 4] + 0.5;
      image.setPixel(x, y, isDark ? dark : key);
    }
  }
  return image;
}

}  // namespace vendaro
