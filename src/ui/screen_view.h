// The game screen `Tela`: shows the picture the screen composition puts on it, black until
// something is drawn.
#pragma once

#include <QImage>
#include <QWidget>

namespace mvx {

class Bitmap;

class ScreenView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 470;
  static constexpr int kHeight = 220;

  explicit ScreenView(QWidget* parent = nullptr);

  const QImage& Image() const { return image_; }
  // Replaces the picture and repaints.
  void SetImage(const QImage& image);
  // Shows the core's picture of the screen, painted before this returns: the steps of an
  // effect run without returning to the event loop and must each be seen.
  void ShowPicture(const Bitmap& tela);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace mvx
