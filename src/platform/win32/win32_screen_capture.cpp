#include "platform/win32/win32_screen_capture.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <dwmapi.h>

#include <cstdint>
#include <cstring>

namespace platform::win32 {

namespace {

// The GDI objects of one copy, released in the reverse order of their making.
struct Gdi {
  HWND window = nullptr;  // whose context it is; nullptr for the screen's
  HDC source = nullptr;
  HDC memory_dc = nullptr;
  HBITMAP bitmap = nullptr;
  ~Gdi() {
    if (memory_dc) DeleteDC(memory_dc);
    if (bitmap) DeleteObject(bitmap);
    if (source) ReleaseDC(window, source);
  }
};

// The pixels of `width` × `height` at (x, y) of the device context of `window` (frame
// included), or of the screen's for nullptr; nothing when the context gives none.
std::optional<Image> copy_pixels(HWND window, int x, int y, int width, int height) {
  Gdi gdi;
  gdi.window = window;
  gdi.source = window ? GetWindowDC(window) : GetDC(nullptr);
  if (!gdi.source) return std::nullopt;
  gdi.memory_dc = CreateCompatibleDC(gdi.source);
  gdi.bitmap = CreateCompatibleBitmap(gdi.source, width, height);
  if (!gdi.memory_dc || !gdi.bitmap) return std::nullopt;

  const HGDIOBJ previous = SelectObject(gdi.memory_dc, gdi.bitmap);
  const BOOL copied = BitBlt(gdi.memory_dc, 0, 0, width, height, gdi.source, x, y, SRCCOPY);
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

// Whether `window` stands on the screen where it can hide another: shown, and not cloaked by
// the compositor (a window of another virtual desktop, or a store app kept hidden). A cloak
// that cannot be read is none: the compositor may be absent. A minimized window is where its
// rectangle says: off the screen beside a taskbar, a small caption bar where it is arranged
// on the desktop, which hides what it lies over.
bool shows_on_screen(HWND window) {
  if (!IsWindowVisible(window)) return false;
  DWORD cloaked = 0;
  return FAILED(DwmGetWindowAttribute(window, DWMWA_CLOAKED, &cloaked, sizeof cloaked)) ||
         cloaked == 0;
}

struct CoverSearch {
  HWND top = nullptr;  // the captured window's top-level window
  RECT area{};         // the captured rectangle on the screen
  bool covered = false;
};

// Top-level windows come from the front of the z-order: every one before the captured
// window's own stands above it. Most lie elsewhere: their place is asked first (each question
// about another process's window is a round trip to the window server under Wine).
BOOL CALLBACK look_for_cover(HWND window, LPARAM search_address) {
  auto& search = *reinterpret_cast<CoverSearch*>(search_address);
  if (window == search.top) return FALSE;
  RECT place{};
  RECT common{};
  if (GetWindowRect(window, &place) && IntersectRect(&common, &place, &search.area) &&
      shows_on_screen(window)) {
    search.covered = true;
    return FALSE;
  }
  return TRUE;
}

// Whether a top-level window other than `top` stands above it over `area` (screen coordinates):
// its own owned popups (a dialog, a menu, a tooltip) included, since they hide its pixels as
// any other program's window does; its child windows are its own drawing and cover nothing.
// Rectangles that only touch share no pixel.
bool covered_on_screen(HWND top, const RECT& area) {
  CoverSearch search{top, area, false};
  EnumWindows(look_for_cover, reinterpret_cast<LPARAM>(&search));
  return search.covered;
}

// A child window of another process gives no pixels from its own context under Wine, while
// its top-level window's context holds the same pixels at the child's offset, and the
// screen's at its place on the screen; they are tried in that order. No pixels from any of
// them is no capture, never an image of nothing.
std::optional<Image> copy_window(HWND window, const RECT& place, const Rect& rect) {
  const int width = rect.width();
  const int height = rect.height();
  if (auto image = copy_pixels(window, rect.x1, rect.y1, width, height)) return image;
  const HWND top = GetAncestor(window, GA_ROOT);
  RECT top_place{};
  if (top && top != window && GetWindowRect(top, &top_place)) {
    if (auto image = copy_pixels(top, place.left - top_place.left + rect.x1,
                                 place.top - top_place.top + rect.y1, width, height)) {
      return image;
    }
  }
  return copy_pixels(nullptr, place.left + rect.x1, place.top + rect.y1, width, height);
}

}  // namespace

// Every context shows what another window covers, as the screen does: a list read so would
// show the cover's pixels, and a code cell of it read blank passes for no row of the code. A
// rectangle another window covers, even in part, once the copy is made, is no capture: a
// cover that was there for the copy is there still, unless it went within that millisecond.
std::optional<Image> Win32ScreenCapture::grab(Handle handle, const Rect& rect) {
  const auto window = reinterpret_cast<HWND>(static_cast<std::intptr_t>(handle));
  RECT place{};
  if (rect.width() <= 0 || rect.height() <= 0 || !IsWindow(window) ||
      !GetWindowRect(window, &place)) {
    return std::nullopt;
  }
  const HWND root = GetAncestor(window, GA_ROOT);
  const HWND top = root ? root : window;
  const RECT area{place.left + rect.x1, place.top + rect.y1, place.left + rect.x2,
                  place.top + rect.y2};
  auto image = copy_window(window, place, rect);
  if (!image || covered_on_screen(top, area)) return std::nullopt;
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
