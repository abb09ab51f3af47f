// Drawing helpers shared by Vendaro's scene and object painters: a seeded random source (the
// same pictures on every build), skies, mountain ridges, stars, houses and clock faces.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <cstdint>

namespace vendaro {

inline constexpr int kScreenWidth = 470;
inline constexpr int kScreenHeight = 220;
inline constexpr int kCell = 40;
inline const QColor kFuchsia{255, 0, 255};  // transparent wherever the game draws the picture

// A linear congruential source with a fixed seed per picture: no clock, no shared state.
class Seeded {
 public:
  explicit Seeded(std::uint32_t seed) : state_(seed) {}
  int Next(int bound);  // 0 to bound - 1
  double Unit();        // 0 to 1

 private:
  std::uint32_t state_;
};

QImage NewScreen();
// A 40x40 picture on clFuchsia, drawn without antialiasing so that no edge pixel mixes with
// the key colour.
QImage NewCell();

void Sky(QPainter& p, const QRectF& area, const QColor& top, const QColor& horizon);
// A jagged silhouette from the left edge to the right one, filled down to the bottom.
void Ridge(QPainter& p, Seeded& rnd, double baseY, double amplitude, double step, const QColor& colour);
void Stars(QPainter& p, Seeded& rnd, const QRectF& area, int count);
// A gabled house standing on body.bottom(); windows are warm when lit.
void House(QPainter& p, const QRectF& body, double roofHeight, const QColor& wall, const QColor& roof,
           bool lit);
// A clock face; the hands at hour and minute (a stuck clock shows 12:00).
void ClockFace(QPainter& p, const QPointF& centre, double radius, double hour, double minute,
               const QColor& face, const QColor& ink);
// A gear wheel with teeth, filled, with a hole in the middle.
void Gear(QPainter& p, const QPointF& centre, double radius, int teeth, const QColor& metal,
          const QColor& hole);

}  // namespace vendaro
