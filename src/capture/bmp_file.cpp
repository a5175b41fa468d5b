/*
 * Builds a 24-bit BMP file in memory: a 54-byte header block, then the pixel rows. The header
 * fields must be written in exactly this order and width, since readers find them by offset.
 */
#include "capture/bmp_file.h"

#include <cstdint>

namespace capture {

namespace {

void put16(std::string& out, std::uint16_t v) {
  // BMP numbers are little-endian; shifting writes them so on any processor.
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

}  // namespace

std::string bmp_bytes(const platform::Image& image) {
  constexpr std::uint32_t kFileHeader = 14;
  constexpr std::uint32_t kInfoHeader = 40;
  const auto width = static_cast<std::uint32_t>(image.width);
  const auto height = static_cast<std::uint32_t>(image.height);
  // Each row is filled up to a multiple of 4 bytes: width 5 needs 15 and takes 16, width 4 needs
  // 12 and stays.
  const std::uint32_t row_bytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixel_bytes = row_bytes * height;

  std::string out;
  out.reserve(kFileHeader + kInfoHeader + pixel_bytes);
  out += "BM";
  put32(out, kFileHeader + kInfoHeader + pixel_bytes);
  put32(out, 0);  // reserved
  put32(out, kFileHeader + kInfoHeader);
  put32(out, kInfoHeader);
  put32(out, width);
  put32(out, height);  // positive: rows bottom-up
  put16(out, 1);       // planes
  put16(out, 24);      // bits per pixel
  put32(out, 0);       // BI_RGB
  put32(out, pixel_bytes);
  put32(out, 2835);  // 72 dots per inch, in dots per metre
  put32(out, 2835);
  put32(out, 0);  // colours used
  put32(out, 0);  // important colours

  const std::string padding(row_bytes - width * 3, '\0');
  // The image holds its top row first and without padding, so rows are copied from the last to the
  // first.
  for (int y = image.height - 1; y >= 0; --y) {
    const auto* row = image.bgr.data() + static_cast<std::size_t>(y) * width * 3;
    out.append(reinterpret_cast<const char*>(row), width * 3);
    out += padding;
  }
  return out;
}

}  // namespace capture
