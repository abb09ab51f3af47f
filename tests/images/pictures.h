// Test pictures and archives, made in the test: pictures with QImage's writers, archives with
// libzip, and by hand where an archive must say what no writer would.
#pragma once

#include <zip.h>

#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "screen/bitmap.h"

namespace mvx::test {

// A picture whose pixels tell where they are, with a fuchsia corner.
inline QImage Pattern(int width, int height, int seed = 0) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, qRgb((x * 7 + seed) & 0xFF, (y * 5 + seed) & 0xFF, (x + y) & 0xFF));
  image.setPixel(0, 0, qRgb(255, 0, 255));
  return image;
}

inline std::string Encode(const QImage& image, const char* format, int quality = -1) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, quality);
  return bytes.toStdString();
}

inline std::string Bmp(const QImage& image) { return Encode(image, "BMP"); }
inline std::string Jpeg(const QImage& image) { return Encode(image, "JPEG", 90); }

inline bool SamePixels(const Bitmap& bitmap, const QImage& image) {
  if (bitmap.Width() != image.width() || bitmap.Height() != image.height()) return false;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (!(bitmap.Pixel(x, y) == Rgb{static_cast<std::uint8_t>(qRed(p)),
                                      static_cast<std::uint8_t>(qGreen(p)),
                                      static_cast<std::uint8_t>(qBlue(p))}))
        return false;
    }
  return true;
}

// Entries with a null body are folder entries.
struct Entry {
  std::string name;
  const std::string* body;
};

// A ZIP archive written by libzip, names stored exactly as given.
inline bool WriteZip(const std::string& path, const std::vector<Entry>& entries) {
  int error = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!z) return false;
  bool ok = true;
  for (const Entry& e : entries) {
    if (!e.body) {
      ok = zip_dir_add(z, e.name.c_str(), ZIP_FL_ENC_RAW) >= 0 && ok;
      continue;
    }
    zip_source_t* s = zip_source_buffer(z, e.body->data(), e.body->size(), 0);
    ok = s && zip_file_add(z, e.name.c_str(), s, ZIP_FL_ENC_RAW) >= 0 && ok;
  }
  return zip_close(z) == 0 && ok;
}

// One stored entry whose headers claim an uncompressed size no int can count; the few bytes
// actually there never matter, as nothing may be read.
inline std::string ZipClaimingHugeEntry(const std::string& name, std::uint32_t claimedSize) {
  std::string out;
  auto u16 = [&out](std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
  };
  auto u32 = [&](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  const std::string data = "abc";
  const auto n = static_cast<std::uint32_t>(name.size());
  const auto local = static_cast<std::uint32_t>(out.size());
  u32(0x04034b50); u16(20); u16(0); u16(0); u16(0); u16(0);
  u32(0); u32(static_cast<std::uint32_t>(data.size())); u32(claimedSize); u16(n); u16(0);
  out += name;
  out += data;
  const auto central = static_cast<std::uint32_t>(out.size());
  u32(0x02014b50); u16(20); u16(20); u16(0); u16(0); u16(0); u16(0);
  u32(0); u32(static_cast<std::uint32_t>(data.size())); u32(claimedSize); u16(n); u16(0); u16(0);
  u16(0); u16(0); u32(0); u32(local);
  out += name;
  const auto centralSize = static_cast<std::uint32_t>(out.size()) - central;
  u32(0x06054b50); u16(0); u16(0); u16(1); u16(1); u32(centralSize); u32(central); u16(0);
  return out;
}

}  // namespace mvx::test
