// The game executable: one per game, named after it, in the game's folder.
#include <QApplication>

#include "ui/tjogo.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  mvx::TJogo jogo;
  jogo.show();
  return QApplication::exec();
}
