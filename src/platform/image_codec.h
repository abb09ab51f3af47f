// Host interface: decodes picture files into the core's 24-bit Bitmap.
#pragma once

#include <string>

namespace mvx {

class Bitmap;

class ImageCodec {
 public:
  virtual ~ImageCodec() = default;
  // Replace the target's size and pixels by the file's, reusing the target's memory when it
  // fits. False when the file cannot be read or decoded; a file that fails before its pixels
  // begin leaves the target as it was.
  virtual bool DecodeJpeg(const std::string& path, Bitmap& target) = 0;
  virtual bool DecodeBmp(const std::string& path, Bitmap& target) = 0;
};

}  // namespace mvx
