/*
 * Pushes the core's view state into the game window's widgets, one part at a time. Changed updates
 * only the widget of the named part and skips any widget left null. ShowAll sends every part
 * except the message font, for a first picture of the state. Errors are converted, kept in a list
 * and optionally shown in a warning box.
 */
#include "platform/qt/qt_view.h"

#include <algorithm>

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>

#include "platform/qt/qt_text.h"
#include "platform/text/font_faces.h"
#include "ui/screen_view.h"
#include "ui/tray_view.h"

namespace mvx {

void QtView::Changed(const ViewState& state, ViewPart part) {
  switch (part) {
    case ViewPart::Message: {
      QStringList lines;
      lines.reserve(static_cast<qsizetype>(state.Message.size()));
      // Each stored line becomes one line of the box, joined with newlines.
      for (const std::string& line : state.Message) lines << ToQt(line);
      if (w_.message) w_.message->setPlainText(lines.join(QLatin1Char('\n')));
      break;
    }
    case ViewPart::Status:
      if (w_.status) {
        w_.status->setText(ToQt(state.Status));
        // Downloads and long runs report here while the thread is busy: paint now, not later.
        w_.status->repaint();
      }
      break;
    case ViewPart::Suggestions:
      for (std::size_t i = 0; i < w_.suggestions.size(); ++i) {
        QLabel* label = w_.suggestions[i];
        if (!label) continue;
        // Relies on state.Suggestions having an entry for each caption label index.
        label->setText(ToQt(state.Suggestions[i]));
        // adjustSize lets the caption grow or shrink to fit its new text.
        label->adjustSize();
      }
      break;
    case ViewPart::MessageFont:
      // Needs both the widget and a font given through SetMessageFont; without a font this part
      // changes nothing.
      if (w_.message && messageFont_) {
        w_.message->setFont(GameFont(*messageFont_));
        // Colours are $00BBGGRR, so 0x0000FF paints the text red.
        const Rgb c = ColourToRgb(messageFont_->colour);
        QPalette p = w_.message->palette();
        p.setColor(QPalette::Text, QColor(c.r, c.g, c.b));
        w_.message->setPalette(p);
      }
      break;
    case ViewPart::Transfer:
      ShowTransfer(state);
      break;
    case ViewPart::Screen:
      if (w_.screen) w_.screen->ShowPicture(state.Tela);
      break;
    case ViewPart::Phrase:
      ShowPhrase(state);
      break;
    case ViewPart::Trays:
      if (w_.objLoc) w_.objLoc->ShowPicture(state.ObjLoc);
      if (w_.objJog) w_.objJog->ShowPicture(state.ObjJog);
      break;
  }
}

void QtView::ShowPhrase(const ViewState& state) {
  if (!w_.phrase) return;
  const QString text = ToQt(state.Frase);
  // The box already holds what the player typed; setting it again would only lose the caret.
  if (w_.phrase->toPlainText() == text) return;
  w_.phrase->setPlainText(text);
  w_.phrase->moveCursor(QTextCursor::End);
}

void QtView::ShowTransfer(const ViewState& state) {
  // A transfer holds the thread: the indicators are painted now, not when the loop returns.
  if (w_.led) {
    static const QColor kColours[] = {QColor(128, 0, 0), QColor(0, 255, 255), QColor(0, 255, 0),
                                      QColor(255, 0, 0)};
    QPalette p = w_.led->palette();
    // The Led value picks one of the four colours above, in order.
    p.setColor(QPalette::Window, kColours[static_cast<int>(state.Led)]);
    w_.led->setPalette(p);
    w_.led->repaint();
  }
  if (w_.g1) {
    // QProgressBar counts in int; large files are shown in kilobytes.
    const bool large = state.G1Max > 0x7FFFFFFF;
    const auto scale = [&](std::int64_t v) {
      return static_cast<int>(large ? v / 1024 : v);
    };
    // A G1Max of zero or less gives the range 0..1 instead.
    w_.g1->setRange(0, state.G1Max > 0 ? scale(state.G1Max) : 1);
    // Capped at the maximum, so a position past the size shows a full bar.
    w_.g1->setValue(std::min(scale(state.G1Position), w_.g1->maximum()));
    w_.g1->repaint();
  }
}

void QtView::ShowAll(const ViewState& state) {
  // MessageFont is not sent here; it changes only through its own Changed call.
  Changed(state, ViewPart::Message);
  Changed(state, ViewPart::Status);
  Changed(state, ViewPart::Suggestions);
  Changed(state, ViewPart::Screen);
  Changed(state, ViewPart::Transfer);
  Changed(state, ViewPart::Phrase);
  Changed(state, ViewPart::Trays);
}

void QtView::ShowError(const std::string& text) {
  const QString shown = ToQt(text);
  // Recorded before any box is shown, so Errors() holds it even with boxes off.
  errors_ << shown;
  // The warning box is modal and returns only when the player closes it.
  if (errorBoxes_) QMessageBox::warning(w_.dialogParent, QStringLiteral("Erro"), shown);
}

}  // namespace mvx
