// The game window: the screen, the message area, the phrase box, the status line, the
// suggestions and the object trays, with the Qt host the game runs through. Closing it ends the
// program.
#pragma once

#include <QWidget>
#include <memory>

#include "game/game.h"
#include "platform/files.h"
#include "platform/images/qt_image_codec.h"
#include "platform/text/qt_text_renderer.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QStackedWidget;

namespace mvx {

class PhraseBox;
class QtEventPump;
class QtTimers;
class QtView;
class ScreenView;
class TrayView;

class TJogo : public QWidget {
  Q_OBJECT
 public:
  // The skin is 660 wide; the window is tall enough to hold every control of the layout, the
  // lowest being the player's tray (40 high at y 388).
  static constexpr int kWidth = 660;
  static constexpr int kHeight = 440;

  // The game of the running executable's folder; passwords in the desktop's credential store.
  explicit TJogo(QWidget* parent = nullptr);
  // A game in a given folder with a given credential store (kept by the caller).
  TJogo(GamePaths paths, CredentialStore& credentials, QWidget* parent = nullptr);
  // The game of the running executable's folder, reading archives through the library the
  // program loaded at start (kept by the caller).
  explicit TJogo(ArchiveLibrary& archives, QWidget* parent = nullptr);
  ~TJogo() override;

  Game& GetGame() { return *game_; }
  QtView& View() { return *view_; }
  QtTimers& Timers() { return *timers_; }
  ScreenView& Tela() { return *tela_; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void Start(GamePaths paths, CredentialStore& credentials);
  void FirstActivation();
  void CentreOnScreen();
  // A press on suggestion line Sg1, Sg2 or Sg3 (0..2).
  void SuggestionPressed(int index);
  // Enter in Frase: the box's text is the phrase to process.
  void PhraseEntered();
  void ShowVisor();
  // The stop button: pressed look and the end of the transfer in progress; released look.
  void StopPressed();
  void StopReleased();

  std::unique_ptr<CredentialStore> ownedCredentials_;
  // The game's HTTP client; a window given its folder (tests) has none and plays from the folder.
  std::unique_ptr<HttpClient> ownedHttp_;
  ArchiveLibrary* archives_ = nullptr;
  QtImageCodec images_;
  QtTextRenderer text_;
  DiskFiles files_;
  std::unique_ptr<QtView> view_;
  std::unique_ptr<QtEventPump> events_;
  QtTimers* timers_ = nullptr;  // child object
  std::unique_ptr<Game> game_;

  QStackedWidget* abook_ = nullptr;
  ScreenView* tela_ = nullptr;
  QPlainTextEdit* mensag_ = nullptr;
  PhraseBox* frase_ = nullptr;
  QLabel* stk_ = nullptr;
  QLabel* led_ = nullptr;
  QProgressBar* g1_ = nullptr;
  QLabel* btStp_ = nullptr;
  TrayView* objLoc_ = nullptr;
  TrayView* objJog_ = nullptr;

  bool activated_ = false;
  bool closed_ = false;
};

}  // namespace mvx
