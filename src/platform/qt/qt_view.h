// The core's view state shown in the game window's widgets: the message area, the status line,
// the suggestion captions, the phrase box and the trays; failures no command handled go to a
// message box.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "platform/host.h"
#include "platform/text_renderer.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QWidget;

namespace mvx {

class ScreenView;
class TrayView;

struct QtViewWidgets {
  QPlainTextEdit* message = nullptr;       // Mensag
  QLabel* status = nullptr;                // Stk
  std::array<QLabel*, 3> suggestions{};    // Sg1, Sg2, Sg3
  ScreenView* screen = nullptr;            // Tela
  QWidget* led = nullptr;                  // Led, the transfer light
  QProgressBar* g1 = nullptr;              // G1, the transfer bar
  QPlainTextEdit* phrase = nullptr;        // Frase
  TrayView* objLoc = nullptr;              // ObjLoc, the objects here
  TrayView* objJog = nullptr;              // ObjJog, the objects carried
  QWidget* dialogParent = nullptr;         // owner of the message boxes
};

class QtView : public View {
 public:
  explicit QtView(const QtViewWidgets& widgets) : w_(widgets) {}

  void Changed(const ViewState& state, ViewPart part) override;
  void ShowError(const std::string& text) override;
  // Shows every part at once (the window's first picture of the state).
  void ShowAll(const ViewState& state);
  // The font scripts give the message area (the game's; it outlives the view's use of it).
  void SetMessageFont(const FontSpec* font) { messageFont_ = font; }

  // Off: errors are only recorded, no modal box (tests).
  void SetErrorBoxes(bool on) { errorBoxes_ = on; }
  // The failures shown so far, as the player read them.
  const QStringList& Errors() const { return errors_; }

 private:
  void ShowTransfer(const ViewState& state);
  void ShowPhrase(const ViewState& state);

  QtViewWidgets w_;
  const FontSpec* messageFont_ = nullptr;
  bool errorBoxes_ = true;
  QStringList errors_;
};

}  // namespace mvx
