/*
 * Finds, reads and messages windows of any program through the Windows API, translating between
 * Handle and HWND and between UTF-8 and UTF-16. Methods that take a handle first pass it through
 * window_of, so a stale or zero handle gives an empty result or false. Messages that wait for an
 * answer go through send_with_limit, which bounds the wait. No state is kept between calls.
 */
#include "platform/win32/win32_window_system.h"

#include <windows.h>

#include "platform/win32/win32_text.h"

namespace platform::win32 {

namespace {

// How long a client may take to handle a sent message before the call counts as failed.
constexpr UINT kSendTimeoutMs = 5000;

HWND hwnd_of(Handle handle) { return reinterpret_cast<HWND>(static_cast<INT_PTR>(handle)); }
// A null HWND becomes 0, which is how find_window and foreground_window report that there is no
// window.
Handle handle_of(HWND hwnd) { return static_cast<Handle>(reinterpret_cast<INT_PTR>(hwnd)); }

// A window that exists; nullptr for 0 and for a handle that names no window.
HWND window_of(Handle handle) {
  const HWND hwnd = hwnd_of(handle);
  return handle != 0 && IsWindow(hwnd) ? hwnd : nullptr;
}

// `list` is the address of the caller's vector, valid because the enumeration ends before
// child_windows returns. TRUE keeps the enumeration going; EnumChildWindows walks into
// grandchildren by itself.
BOOL CALLBACK collect(HWND hwnd, LPARAM list) {
  reinterpret_cast<std::vector<Handle>*>(list)->push_back(handle_of(hwnd));
  return TRUE;
}

// Keeps failure apart from the answer: a window may well answer 0, while no value means a timeout,
// a hung window or a failed send. SMTO_ABORTIFHUNG gives up at once on a window Windows already
// counts as hung.
std::optional<LRESULT> send_with_limit(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(hwnd, message, wparam, lparam, SMTO_NORMAL | SMTO_ABORTIFHUNG,
                           kSendTimeoutMs, &result)) {
    return std::nullopt;
  }
  return static_cast<LRESULT>(result);
}

}  // namespace

Handle Win32WindowSystem::find_window(const std::string& title) {
  // Windows would take an empty title for any untitled window.
  if (title.empty()) return 0;
  return handle_of(FindWindowW(nullptr, to_utf16(title).c_str()));
}

Handle Win32WindowSystem::desktop_window() { return handle_of(GetDesktopWindow()); }

std::vector<Handle> Win32WindowSystem::child_windows(Handle parent) {
  std::vector<Handle> out;
  // EnumChildWindows with no parent would list every top-level window instead.
  if (const HWND hwnd = window_of(parent)) {
    EnumChildWindows(hwnd, collect, reinterpret_cast<LPARAM>(&out));
  }
  return out;
}

std::optional<std::string> Win32WindowSystem::class_name(Handle window) {
  // Window class names have at most 256 characters; one more holds the terminator.
  wchar_t name[257];
  const HWND hwnd = window_of(window);
  if (!hwnd) return std::nullopt;
  const int n = GetClassNameW(hwnd, name, 257);
  // A class name is never empty, so 0 means the call failed, for instance because the window went
  // after the check above.
  if (n == 0) return std::nullopt;
  return to_utf8(std::wstring(name, static_cast<std::size_t>(n)));
}

// GetWindowTextW does not ask another process's window but reads the caption Windows holds for it,
// so a hung client cannot block this call. The text inside another program's control needs
// control_text instead.
std::optional<std::string> Win32WindowSystem::window_text(Handle window) {
  const HWND hwnd = window_of(window);
  if (!hwnd) return std::nullopt;
  const int length = GetWindowTextLengthW(hwnd);
  // One place more than the length, as GetWindowTextW writes a terminator and counts it in the
  // size it is given.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int n = GetWindowTextW(hwnd, text.data(), length + 1);
  // The first length may be larger than the text, so the count really copied decides. A window
  // without a caption gives an empty string, not an empty optional.
  text.resize(static_cast<std::size_t>(n));
  return to_utf8(text);
}

std::optional<WindowRect> Win32WindowSystem::window_rect(Handle window) {
  RECT r;
  const HWND hwnd = window_of(window);
  if (!hwnd || !GetWindowRect(hwnd, &r)) return std::nullopt;
  return WindowRect{r.left, r.top, r.right, r.bottom};
}

Handle Win32WindowSystem::foreground_window() { return handle_of(GetForegroundWindow()); }

bool Win32WindowSystem::set_foreground_window(Handle window) {
  const HWND hwnd = window_of(window);
  // Windows may refuse to bring a window to the front for a background process; that also returns
  // false.
  return hwnd && SetForegroundWindow(hwnd);
}

std::optional<LResult> Win32WindowSystem::send_message(Handle window, Message message,
                                                       WParam wparam, LParam lparam) {
  const HWND hwnd = window_of(window);
  if (!hwnd) return std::nullopt;
  const auto result =
      send_with_limit(hwnd, message, static_cast<WPARAM>(wparam), static_cast<LPARAM>(lparam));
  if (!result) return std::nullopt;
  return static_cast<LResult>(*result);
}

bool Win32WindowSystem::post_message(Handle window, Message message, WParam wparam, LParam lparam) {
  // A message posted to no window would land in this thread's own queue.
  const HWND hwnd = window_of(window);
  return hwnd &&
         PostMessageW(hwnd, message, static_cast<WPARAM>(wparam), static_cast<LPARAM>(lparam));
}

// Sends two messages, each with its own limit, so a slow control can hold the caller for nearly 10
// seconds.
std::optional<std::string> Win32WindowSystem::control_text(Handle window) {
  const HWND hwnd = window_of(window);
  if (!hwnd) return std::nullopt;
  const auto length = send_with_limit(hwnd, WM_GETTEXTLENGTH, 0, 0);
  if (!length) return std::nullopt;
  // The size passed with WM_GETTEXT includes the terminator: a length of 5 makes a buffer of 6. A
  // text that grows between the two messages is cut to fit.
  std::wstring text(static_cast<std::size_t>(*length) + 1, L'\0');
  const auto copied = send_with_limit(hwnd, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                      reinterpret_cast<LPARAM>(text.data()));
  if (!copied) return std::nullopt;
  // The answer counts the characters copied without the terminator, so this drops the spare place
  // and the rest if the text has shrunk.
  text.resize(static_cast<std::size_t>(*copied));
  return to_utf8(text);
}

}  // namespace platform::win32
