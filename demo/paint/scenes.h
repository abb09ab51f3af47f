// The screen pictures of Vendaro (470x220): a mountain village at dusk and the rooms of the
// story, and the hud that frames the lantern's light.
#pragma once

#include <QImage>

namespace vendaro {

QImage PaintEstrada();
QImage PaintPraca();
QImage PaintEstalagem();
QImage PaintOficina();
QImage PaintTorre(bool doorOpen);
QImage PaintMecanismo(bool repaired);
QImage PaintEscuro();
QImage PaintFinal();
// The lantern's circle of light: clFuchsia inside, a dithered dark edge outside.
QImage PaintLanternHud();

}  // namespace vendaro
