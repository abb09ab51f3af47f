// The object pictures of Vendaro's trays: 40x40 on clFuchsia, hard-edged.
#pragma once

#include <QImage>

namespace vendaro {

QImage PaintCarta();
QImage PaintMoedas();
QImage PaintLanterna(bool lit);
QImage PaintChave();
QImage PaintFosforos();
QImage PaintBau(bool open);
QImage PaintCaixa();
QImage PaintAlmotolia();
QImage PaintEngrenagem();
QImage PaintMola();
QImage PaintPino();

}  // namespace vendaro
