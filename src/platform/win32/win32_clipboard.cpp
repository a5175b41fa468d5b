#include "platform/win32/win32_clipboard.h"

#include <windows.h>

#include <cstring>

#include "platform/win32/win32_text.h"

namespace platform::win32 {

namespace {

// The calling thread's hidden clipboard owner, made at first use and destroyed when the
// thread ends (on that thread, as Windows requires).
class OwnerWindow {
 public:
  OwnerWindow()
      : hwnd_(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr)) {}
  ~OwnerWindow() {
    if (hwnd_) DestroyWindow(hwnd_);
  }
  OwnerWindow(const OwnerWindow&) = delete;
  OwnerWindow& operator=(const OwnerWindow&) = delete;
  HWND get() const { return hwnd_; }

 private:
  HWND hwnd_;
};

HWND owner() {
  thread_local OwnerWindow window;
  return window.get();
}

}  // namespace

bool Win32Clipboard::open() {
  const HWND hwnd = owner();
  return hwnd && OpenClipboard(hwnd);
}

void Win32Clipboard::close() { CloseClipboard(); }

bool Win32Clipboard::set_text(const std::string& text) {
  if (!EmptyClipboard()) return false;
  if (text.empty()) return true;
  const std::wstring wide = to_utf16(text);
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) return false;
  void* target = GlobalLock(memory);
  if (!target) {
    GlobalFree(memory);
    return false;
  }
  std::memcpy(target, wide.c_str(), bytes);
  GlobalUnlock(memory);
  // Once set, the memory belongs to the clipboard.
  if (!SetClipboardData(CF_UNICODETEXT, memory)) {
    GlobalFree(memory);
    return false;
  }
  return true;
}

std::optional<std::string> Win32Clipboard::get_text() {
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (!data) return std::nullopt;
  const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
  if (!text) return std::nullopt;
  std::wstring copy(text);
  GlobalUnlock(data);
  return to_utf8(copy);
}

}  // namespace platform::win32
