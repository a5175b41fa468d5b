/*
 * Turns a grey picture into an 8-bit BMP file and back. Saving builds the whole file in memory,
 * headers, grey palette, then rows, and writes it in one go; loading reads the whole file, checks
 * the header fields and then copies the rows out. Both go through the same little-endian helpers
 * and row padding, so a saved picture loads with equal pixels.
 */
#include "grey_picture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace wine_check {

namespace {

constexpr std::uint32_t kFileHead = 14;
constexpr std::uint32_t kInfoHead = 40;
constexpr std::uint32_t kPalette = 256 * 4;

// BMP rows are stored bottom up, each padded to four bytes.
std::size_t stride(int width) { return std::size_t(width + 3) / 4 * 4; }

void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

std::uint32_t get(const std::vector<std::uint8_t>& in, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  // Starts from the highest byte, so bytes 4D 01 give 0x014D whatever the machine's byte order.
  // The caller makes sure that `at + bytes` stays inside `in`.
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | in[at + std::size_t(i)];
  return value;
}

}  // namespace

bool save_bmp(const Grey& picture, const std::filesystem::path& file) {
  const std::uint32_t offset = kFileHead + kInfoHead + kPalette;
  const auto rows = std::uint32_t(stride(picture.width) * std::size_t(picture.height));
  std::vector<std::uint8_t> out;
  put(out, 0x4D42, 2);  // "BM"
  // The whole file's size: 5 by 3 pixels give 1078 + 8 * 3 = 1102.
  put(out, offset + rows, 4);
  put(out, 0, 4);
  put(out, offset, 4);
  put(out, kInfoHead, 4);
  put(out, std::uint32_t(picture.width), 4);
  put(out, std::uint32_t(picture.height), 4);
  put(out, 1, 2);  // planes
  put(out, 8, 2);  // bits a pixel
  put(out, 0, 4);  // uncompressed
  put(out, 0, 4);  // the image's size, which may be left out when uncompressed
  put(out, 0, 4);  // no resolution
  put(out, 0, 4);
  put(out, 256, 4);
  put(out, 0, 4);
  // Equal blue, green and red make index and grey level the same: 0x80 becomes 80 80 80 00.
  for (std::uint32_t level = 0; level < 256; ++level) put(out, level * 0x010101, 4);
  for (int y = picture.height - 1; y >= 0; --y) {
    const auto row = picture.pixels.begin() + std::ptrdiff_t(y) * picture.width;
    out.insert(out.end(), row, row + picture.width);
    out.resize(out.size() + stride(picture.width) - std::size_t(picture.width), 0);
  }
  std::ofstream stream(file, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
  // Flushing first brings out a late write error; a failed open also ends as false here.
  return bool(stream.flush());
}

std::optional<Grey> load_bmp(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  const std::vector<std::uint8_t> in{std::istreambuf_iterator<char>(stream), {}};
  if (in.size() < kFileHead + kInfoHead || get(in, 0, 2) != 0x4D42) return std::nullopt;
  const auto width = std::int32_t(get(in, 18, 4));
  const auto height = std::int32_t(get(in, 22, 4));
  const std::uint32_t offset = get(in, 10, 4);
  // The bounds come before stride() and keep the size product within 2^28. A negative height,
  // which marks rows stored top down, is refused.
  if (width <= 0 || height <= 0 || width > 1 << 14 || height > 1 << 14 || get(in, 28, 2) != 8 ||
      get(in, 30, 4) != 0 || in.size() < offset + stride(width) * std::size_t(height)) {
    return std::nullopt;
  }
  Grey picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    const std::size_t stored = std::size_t(height - 1 - y);
    const auto row = in.begin() + std::ptrdiff_t(offset + stride(width) * stored);
    std::copy_n(row, width, std::back_inserter(picture.pixels));
  }
  return picture;
}

}  // namespace wine_check
