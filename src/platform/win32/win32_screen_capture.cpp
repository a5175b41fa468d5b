#include "platform/win32/win32_screen_capture.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdint>
#include <cstring>

namespace platform::win32 {

namespace {

// The GDI objects of one capture, released in the reverse order of their making.
struct Gdi {
  HWND window = nullptr;
  HDC window_dc = nullptr;
  HDC memory_dc = nullptr;
  HBITMAP bitmap = nullptr;
  ~Gdi() {
    if (memory_dc) DeleteDC(memory_dc);
    if (bitmap) DeleteObject(bitmap);
    if (window_dc) ReleaseDC(window, window_dc);
  }
};

}  // namespace

std::optional<Image> Win32ScreenCapture::grab(Handle window, const Rect& rect) {
  const int width = rect.width();
  const int height = rect.height();
  Gdi gdi;
  gdi.window = reinterpret_cast<HWND>(static_cast<std::intptr_t>(window));
  if (width <= 0 || height <= 0 || !IsWindow(gdi.window)) return std::nullopt;
  gdi.window_dc = GetWindowDC(gdi.window);
  if (!gdi.window_dc) return std::nullopt;
  gdi.memory_dc = CreateCompatibleDC(gdi.window_dc);
  gdi.bitmap = CreateCompatibleBitmap(gdi.window_dc, width, height);
  if (!gdi.memory_dc || !gdi.bitmap) return std::nullopt;

  const HGDIOBJ previous = SelectObject(gdi.memory_dc, gdi.bitmap);
  const BOOL copied =
      BitBlt(gdi.memory_dc, 0, 0, width, height, gdi.window_dc, rect.x1, rect.y1, SRCCOPY);
  SelectObject(gdi.memory_dc, previous);
  if (!copied) return std::nullopt;

  // The bitmap's pixels as 24-bit rows from the top, each padded to 4 bytes.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  const std::size_t row_bytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> rows(row_bytes * static_cast<std::size_t>(height));
  if (GetDIBits(gdi.memory_dc, gdi.bitmap, 0, static_cast<UINT>(height), rows.data(), &info,
                DIB_RGB_COLORS) != height) {
    return std::nullopt;
  }
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    std::memcpy(image.pixel(0, y), rows.data() + row_bytes * static_cast<std::size_t>(y),
                static_cast<std::size_t>(width) * 3);
  }
  return image;
}

std::optional<Rect> Win32ScreenCapture::window_area(Handle window) {
  RECT rect{};
  if (!GetWindowRect(reinterpret_cast<HWND>(static_cast<std::intptr_t>(window)), &rect)) {
    return std::nullopt;
  }
  return Rect{0, 0, rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace platform::win32
