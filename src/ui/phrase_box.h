// The phrase box `Frase`: a borderless multi-line box where the player types a phrase; Enter
// submits it instead of breaking the line.
#pragma once

#include <QPlainTextEdit>

namespace mvx {

class PhraseBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit PhraseBox(QWidget* parent = nullptr);

 signals:
  void EnterPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace mvx
