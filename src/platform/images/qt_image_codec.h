// The picture decoder of both hosts: BMP through QtGui's image reader, JPEG by libjpeg-turbo
// straight into the bitmap's rows. Needs no display.
#pragma once

#include <QImage>

#include "platform/image_codec.h"

namespace mvx {

class QtImageCodec : public ImageCodec {
 public:
  bool DecodeJpeg(const std::string& path, Bitmap& target) override;
  bool DecodeBmp(const std::string& path, Bitmap& target) override;

 private:
  bool Decode(const std::string& path, const char* format, Bitmap& target);
  // Decoded pictures pass through here; the reader reuses its memory when the size repeats.
  QImage scratch_;
};

}  // namespace mvx
