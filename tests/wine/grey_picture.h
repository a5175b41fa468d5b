#pragma once

// A picture in grey levels, as the window probe takes a widget's pixels, and its 8-bit grey BMP
// file: a plain format an image viewer opens, written and read here byte by byte, so the same
// code serves the probe under Wine and its test on Linux.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace wine_check {

// One byte a pixel (0 black, 255 white), rows top down.
struct Grey {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  std::uint8_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + x]; }
};

// False when the file cannot be written.
bool save_bmp(const Grey& picture, const std::filesystem::path& file);
// Nothing for a file that is not an uncompressed 8-bit BMP.
std::optional<Grey> load_bmp(const std::filesystem::path& file);

}  // namespace wine_check
