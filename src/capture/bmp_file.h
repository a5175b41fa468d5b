#pragma once

#include <string>

#include "platform/screen_capture.h"

namespace capture {

// The image as the bytes of an uncompressed 24-bit Windows bitmap file: a 40-byte
// BITMAPINFOHEADER, BI_RGB, rows bottom-up, each padded to a multiple of 4 bytes. The OCR
// engine refuses the other bitmap variants (bit fields, compressed).
std::string bmp_bytes(const platform::Image& image);

}  // namespace capture
