// A game on a temporary folder whose host decodes pictures with the Qt codec and records every
// picture the screen showed; pictures are made in the test as BMP, which keeps pixels exact.
#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "platform/images/qt_image_codec.h"
#include "screen/bitmap.h"
#include "screen/screen.h"
#include "script/execute_line.h"
#include "support/game_folder.h"

namespace mvx::test {

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};

inline QRgb ToQt(Rgb c) { return qRgb(c.r, c.g, c.b); }

inline QImage Solid(int width, int height, Rgb colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(ToQt(colour));
  return image;
}

// Every column of a different colour: column x is (x & 255, x >> 8, 7).
inline QImage Columns(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x & 0xFF, x >> 8, 7));
  return image;
}
inline Rgb ColumnColour(int x) {
  return Rgb{static_cast<std::uint8_t>(x & 0xFF), static_cast<std::uint8_t>(x >> 8), 7};
}

inline std::string Bmp(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes.toStdString();
}

inline Bitmap ToBitmap(const QImage& image) {
  Bitmap b(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      b.SetPixel(x, y, Rgb{static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
                           static_cast<std::uint8_t>(qBlue(p))});
    }
  return b;
}

// Rows of text, one character per pixel, for golden pictures: each character names a colour.
inline Bitmap FromRows(const std::vector<std::string>& rows,
                       const std::vector<std::pair<char, Rgb>>& palette) {
  Bitmap b(static_cast<int>(rows.empty() ? 0 : rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      for (const auto& [c, rgb] : palette)
        if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == c) b.SetPixel(x, y, rgb);
  return b;
}

// Where two pictures first differ, or empty when they are equal.
inline std::string FirstDifference(const Bitmap& got, const Bitmap& want) {
  if (got.Width() != want.Width() || got.Height() != want.Height())
    return "size " + std::to_string(got.Width()) + "x" + std::to_string(got.Height()) +
           " instead of " + std::to_string(want.Width()) + "x" + std::to_string(want.Height());
  for (int y = 0; y < got.Height(); ++y)
    for (int x = 0; x < got.Width(); ++x)
      if (!(got.Pixel(x, y) == want.Pixel(x, y))) {
        const Rgb g = got.Pixel(x, y), w = want.Pixel(x, y);
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
               std::to_string(g.r) + "," + std::to_string(g.g) + "," + std::to_string(g.b) +
               " instead of " + std::to_string(w.r) + "," + std::to_string(w.g) + "," +
               std::to_string(w.b);
      }
  return {};
}

// True when every pixel of the rectangle has the colour.
inline bool AllOf(const Bitmap& b, int x0, int y0, int w, int h, Rgb c) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (!(b.Pixel(x, y) == c)) return false;
  return true;
}

// Counts the screen repaints and keeps the picture each one showed.
class ScreenRecorder : public HeadlessView {
 public:
  void Changed(const ViewState& state, ViewPart part) override {
    HeadlessView::Changed(state, part);
    if (part == ViewPart::Screen) shown.push_back(state.Tela);
  }
  std::vector<Bitmap> shown;
};

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.images = &codec;
    Host h = host.AsHost();
    h.view = &recorder;
    game = std::make_unique<Game>(h, PathsFromFolder(folder.Dir().string(), folder.Base()));
    game->Create();
  }

  void Picture(const std::string& name, const QImage& image) { folder.WriteRaw(name, Bmp(image)); }
  // Runs one script line as an event would: a failure is shown, not thrown.
  bool Run(const std::string& line) {
    return game->HandleEvent([&] { ExecuteLine(*game, line); });
  }
  Surfaces& S() { return game->GetSurfaces(); }
  Bitmap& Back() { return S().BackBuffer; }
  const Bitmap& Tela() { return game->View().Tela; }
  GameState& State() { return game->State(); }

  GameFolder folder;
  HeadlessHost host;
  QtImageCodec codec;
  ScreenRecorder recorder;
  std::unique_ptr<Game> game;
};

}  // namespace mvx::test
