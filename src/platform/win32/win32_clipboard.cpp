/*
 * Puts text on the Windows clipboard and takes it off, for one thread of the program at a time. A
 * call to open() records the calling thread, set_text and get_text then work on the open
 * clipboard, and close() from that same thread lets the next one in. The window it is opened for
 * lives on a separate thread, which runs from construction to destruction and does nothing but
 * dispatch messages.
 */
#include "platform/win32/win32_clipboard.h"

#include <windows.h>

#include <cstring>
#include <future>

#include "platform/win32/win32_text.h"

namespace platform::win32 {

// The owner window and the thread that answers its messages, from the clipboard's making to
// its end.
class Win32Clipboard::Owner {
 public:
  // Waits until the new thread has tried to make the window, so get() has its final answer once
  // construction ends.
  Owner() {
    std::promise<HWND> made;
    auto window = made.get_future();
    thread_ = std::thread([this, &made] {
      const HWND hwnd = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
      // Set before the promise is fulfilled: the constructor's wait on the future then makes the
      // id visible to the destructor.
      thread_id_ = GetCurrentThreadId();
      made.set_value(hwnd);
      // Without a window the thread ends here; open() then refuses, and the destructor has only to
      // join.
      if (!hwnd) return;
      MSG message;
      while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
      // Destroyed on its own thread, as Windows requires.
      DestroyWindow(hwnd);
    });
    hwnd_ = window.get();
  }
  ~Owner() {
    // WM_QUIT makes GetMessageW return 0, which ends the loop. It goes to the thread, whose
    // message queue exists since the window was made there.
    if (hwnd_) PostThreadMessageW(thread_id_, WM_QUIT, 0, 0);
    thread_.join();
  }
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  HWND get() const { return hwnd_; }

 private:
  std::thread thread_;
  DWORD thread_id_ = 0;
  HWND hwnd_ = nullptr;
};

Win32Clipboard::Win32Clipboard() : owner_(std::make_unique<Owner>()) {}

Win32Clipboard::~Win32Clipboard() = default;

bool Win32Clipboard::open() {
  std::lock_guard lock(mutex_);
  // A second open is refused even to the thread that already has the clipboard, so opens do not
  // nest.
  if (opened_by_ || !owner_->get() || !OpenClipboard(owner_->get())) return false;
  opened_by_ = std::this_thread::get_id();
  return true;
}

void Win32Clipboard::close() {
  std::lock_guard lock(mutex_);
  // Also true when nobody has it open, since an empty optional equals no thread id: a stray close
  // does nothing.
  if (opened_by_ != std::this_thread::get_id()) return;
  CloseClipboard();
  opened_by_.reset();
}

bool Win32Clipboard::set_text(const std::string& text) {
  if (!EmptyClipboard()) return false;
  // An empty text leaves the clipboard emptied, with no text entry on it.
  if (text.empty()) return true;
  const std::wstring wide = to_utf16(text);
  // The terminating null is counted in, as CF_UNICODETEXT needs it: "ab" takes (2 + 1) * 2 = 6
  // bytes.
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
  // Copied up to the terminator while locked; the handle stays the clipboard's and is not freed
  // here.
  std::wstring copy(text);
  GlobalUnlock(data);
  return to_utf8(copy);
}

}  // namespace platform::win32
