// JPEG decoding by libjpeg-turbo's scanlines, straight into the rows of the core's Bitmap: no
// intermediate picture and no conversion pass.
#pragma once

#include <string>

namespace mvx {

class Bitmap;

// False when the file cannot be read, is no JPEG this decoder knows, or is too large to hold.
// A file that fails before its pixels begin leaves the target as it was.
bool DecodeJpegScanlines(const std::string& path, Bitmap& target);

}  // namespace mvx
