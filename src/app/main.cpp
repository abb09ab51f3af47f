// The game executable: one per game, named after it, in the game's folder.
#include <QApplication>
#include <QMessageBox>

#include "platform/archive/zipdll_library.h"
#include "ui/tjogo.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The archive library is loaded before any window exists, and a game cannot run without it.
  mvx::ZipdllLibrary zipdll;
  if (!zipdll.Load(mvx::ExecutableFolder())) {
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(),
                          QString::fromUtf8(mvx::kZipdllLoadFailure));
    return 1;
  }
  int result = 0;
  {
    mvx::TJogo jogo(zipdll);
    jogo.show();
    result = QApplication::exec();
  }
  if (!zipdll.Release())
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(),
                          QString::fromUtf8(mvx::kZipdllReleaseFailure));
  return result;
}
