/*
 * Sets up the phrase box's look and focus rules and turns Return or Enter into the EnterPressed
 * signal; other keys edit the text as usual.
 */
#include "ui/phrase_box.h"

#include <QKeyEvent>

namespace mvx {

PhraseBox::PhraseBox(QWidget* parent) : QPlainTextEdit(parent) {
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
}

void PhraseBox::keyPressEvent(QKeyEvent* event) {
  // The main Return key and keypad Enter both submit; returning before the base handler keeps a
  // line break out of the text.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    emit EnterPressed();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

}  // namespace mvx
