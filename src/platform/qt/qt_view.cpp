#include "platform/qt/qt_view.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "platform/qt/qt_text.h"
#include "platform/text/font_faces.h"
#include "ui/screen_view.h"

namespace mvx {

void QtView::Changed(const ViewState& state, ViewPart part) {
  switch (part) {
    case ViewPart::Message: {
      QStringList lines;
      lines.reserve(static_cast<qsizetype>(state.Message.size()));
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
        label->setText(ToQt(state.Suggestions[i]));
        label->adjustSize();
      }
      break;
    case ViewPart::MessageFont:
      if (w_.message && messageFont_) {
        w_.message->setFont(GameFont(*messageFont_));
        const Rgb c = ColourToRgb(messageFont_->colour);
        QPalette p = w_.message->palette();
        p.setColor(QPalette::Text, QColor(c.r, c.g, c.b));
        w_.message->setPalette(p);
      }
      break;
    case ViewPart::Transfer:
      break;
    case ViewPart::Screen:
      if (w_.screen) w_.screen->ShowPicture(state.Tela);
      break;
  }
}

void QtView::ShowAll(const ViewState& state) {
  Changed(state, ViewPart::Message);
  Changed(state, ViewPart::Status);
  Changed(state, ViewPart::Suggestions);
  Changed(state, ViewPart::Screen);
}

void QtView::ShowError(const std::string& text) {
  const QString shown = ToQt(text);
  errors_ << shown;
  if (errorBoxes_) QMessageBox::warning(w_.dialogParent, QStringLiteral("Erro"), shown);
}

}  // namespace mvx
