// vendaro_paint FOLDER [NAME...]: writes the named pictures of the demo game (all of them when
// none is named) into FOLDER, the content server's folder. The same bytes on every run: fixed
// seeds, no clock, fixed encoder settings.
#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "items.h"
#include "scenes.h"

namespace {

struct Picture {
  const char* name;
  std::function<QImage()> paint;
};

const std::vector<Picture>& Pictures() {
  using namespace vendaro;
  static const std::vector<Picture> all{
      {"estrada.jpg", PaintEstrada},
      {"praca.jpg", PaintPraca},
      {"estalagem.jpg", PaintEstalagem},
      {"oficina.jpg", PaintOficina},
      {"torre.jpg", [] { return PaintTorre(false); }},
      {"torre_aberta.jpg", [] { return PaintTorre(true); }},
      {"mecanismo.jpg", [] { return PaintMecanismo(false); }},
      {"mecanismo_pronto.jpg", [] { return PaintMecanismo(true); }},
      {"escuro.jpg", PaintEscuro},
      {"final.jpg", PaintFinal},
      {"luz.bmp", PaintLanternHud},
      {"carta.bmp", PaintCarta},
      {"moedas.bmp", PaintMoedas},
      {"lanterna.bmp", [] { return PaintLanterna(false); }},
      {"lanterna_acesa.bmp", [] { return PaintLanterna(true); }},
      {"chave.bmp", PaintChave},
      {"fosforos.bmp", PaintFosforos},
      {"bau.bmp", [] { return PaintBau(false); }},
      {"bau_aberto.bmp", [] { return PaintBau(true); }},
      {"caixa.bmp", PaintCaixa},
      {"almotolia.bmp", PaintAlmotolia},
      {"engrenagem.bmp", PaintEngrenagem},
      {"mola.bmp", PaintMola},
      {"pino.bmp", PaintPino},
  };
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "uso: vendaro_paint PASTA [NOME...]\n");
    return 2;
  }
  QCoreApplication app(argc, argv);  // the image format plugins are found through it
  const QString folder = QString::fromLocal8Bit(argv[1]);
  std::vector<const Picture*> wanted;
  for (int i = 2; i < argc; ++i) {
    const Picture* found = nullptr;
    for (const Picture& picture : Pictures())
      if (std::string(picture.name) == argv[i]) found = &picture;
    if (!found) {
      std::fprintf(stderr, "vendaro_paint: não sei pintar %s\n", argv[i]);
      return 2;
    }
    wanted.push_back(found);
  }
  if (wanted.empty())
    for (const Picture& picture : Pictures()) wanted.push_back(&picture);
  for (const Picture* one : wanted) {
    const Picture& picture = *one;
    const QString path = folder + "/" + QString::fromLatin1(picture.name);
    const bool jpeg = path.endsWith(".jpg");
    // Pictures are written as 24-bit colour, the form the game's BMP reader expects.
    const QImage image = picture.paint().convertToFormat(QImage::Format_RGB888);
    if (!image.save(path, jpeg ? "JPG" : "BMP", jpeg ? 90 : -1)) {
      std::fprintf(stderr, "vendaro_paint: não consegui gravar %s\n", path.toLocal8Bit().constData());
      return 1;
    }
  }
  return 0;
}
