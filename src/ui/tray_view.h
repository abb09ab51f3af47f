// An object tray of the game window (`ObjLoc`, `ObjJog`): shows the tray picture the core draws,
// with clFuchsia transparent so that the window's skin shows through empty cells and through
// the fuchsia parts of object pictures.
#pragma once

#include <QImage>
#include <QWidget>

namespace mvx {

class Bitmap;

class TrayView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 40;

  explicit TrayView(QWidget* parent = nullptr);

  // What is shown, fuchsia pixels fully transparent.
  const QImage& Image() const { return image_; }
  // Shows the core's tray picture; repaints.
  void ShowPicture(const Bitmap& tray);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace mvx
