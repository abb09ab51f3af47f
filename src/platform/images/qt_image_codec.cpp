#include "platform/images/qt_image_codec.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QImageReader>
#include <cstring>

#include "platform/images/jpeg_scanlines.h"
#include "screen/bitmap.h"

namespace mvx {

namespace {

// The path's bytes exactly as they are: game names are Windows-1252, which no Unicode file
// name would round-trip.
bool OpenBytesPath(const std::string& path, QFile& file) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
}

void CopyRgb32(const QImage& image, Bitmap& target) {
  const int w = image.width();
  for (int y = 0; y < image.height(); ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    std::uint8_t* dst = target.Row(y);
    for (int x = 0; x < w; ++x) {
      const QRgb p = src[x];
      dst[0] = static_cast<std::uint8_t>(qRed(p));
      dst[1] = static_cast<std::uint8_t>(qGreen(p));
      dst[2] = static_cast<std::uint8_t>(qBlue(p));
      dst += 3;
    }
  }
}

void CopyRgb888(const QImage& image, Bitmap& target) {
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(target.Row(y), image.constScanLine(y), target.Stride());
}

}  // namespace

bool QtImageCodec::DecodeJpeg(const std::string& path, Bitmap& target) {
  // QtGui's reader would decode to one layout and convert twice before the core had its rows.
  return DecodeJpegScanlines(path, target);
}

bool QtImageCodec::DecodeBmp(const std::string& path, Bitmap& target) {
  return Decode(path, "bmp", target);
}

bool QtImageCodec::Decode(const std::string& path, const char* format, Bitmap& target) {
  QFile file;
  if (!OpenBytesPath(path, file)) return false;
  QImageReader reader(&file, format);
  // The kind comes from the name: a file that is not what its name says does not load.
  reader.setAutoDetectImageFormat(false);
  reader.setAutoTransform(false);
  if (!reader.read(&scratch_) || scratch_.isNull()) return false;

  switch (scratch_.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
      break;
    case QImage::Format_RGB888:
      target.Resize(scratch_.width(), scratch_.height());
      CopyRgb888(scratch_, target);
      return true;
    default:
      // Palette, grey and 16-bit pictures: one conversion, then the common pass.
      scratch_.convertTo(QImage::Format_RGB32);
      if (scratch_.isNull()) return false;
      break;
  }
  target.Resize(scratch_.width(), scratch_.height());
  CopyRgb32(scratch_, target);
  return true;
}

}  // namespace mvx
