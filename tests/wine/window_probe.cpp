// Works another program's window as a user at the screen does, for the check of the Windows
// program under Wine: finds the top-level window by its title in the window list, and a widget
// of it by the place my.ui gives it (Qt draws its widgets itself: they are no windows of their
// own); clicks with the mouse, copies a widget's text with the keyboard and reads it off the
// clipboard, and compares the pixels of a widget with a picture. One command a run:
//
//   window TITLE SECONDS            waits until a visible window titled TITLE is there
//   click UI TITLE WIDGET           clicks the middle of the widget of my.ui file UI named WIDGET
//   text UI TITLE WIDGET            its text, UTF-8: click into it, then in a line box Home,
//                                   Shift+End, Ctrl+Insert; in a read-only text box Ctrl+A, Ctrl+C
//   wait-text UI TITLE WIDGET TEXT SECONDS   waits until its text holds TEXT
//   shot UI TITLE WIDGET OUT.bmp    its pixels inside its frame, as an 8-bit grey BMP
//   look UI TITLE WIDGET REF.bmp OUT.bmp SECONDS   waits until its pixels are those of REF.bmp
//                                   within the measure of ink_compare.h; the last seen are left
//                                   in OUT.bmp
//   close TITLE SECONDS             asks the window to close, as its close button does, and
//                                   waits until its program has ended; prints its exit code
//                                   and succeeds when that is 0
//   texts TITLE                     the texts of the window's controls, one a line (a message
//                                   box's message among them)
//   move TITLE X Y                  moves the window's top-left corner to (X, Y) of the screen
//   type UI TITLE WIDGET TEXT       puts TEXT in its place (click into it, Ctrl+A, paste)
//   choose UI TITLE WIDGET N        picks the entry N below the one shown in a list box (click
//                                   to open it, N times Down, Return)
//
// The keys that read a text type nothing should the window system lose their modifier (as Wine
// does when the foreground changes meanwhile, taking the modifiers afresh from the X keyboard):
// Home and End only move the caret, Insert alone does nothing, and a read-only box takes no
// letter. A widget the probe cannot read so (an editable text box) is refused.
//
// Exit status 0 when it did or found what it was asked, 101 when not, 102 for a wrong command:
// none that Wine gives a probe it did not run to its end, which scripts/window-probe.sh tells
// apart.
// Waits poll with the overall limit given.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <thread>
#include <vector>

#include "ink_compare.h"

namespace {

using wine_check::Grey;

void print(const std::wstring& text) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(size_t(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr,
                      nullptr);
  bytes += '\n';
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), DWORD(bytes.size()), &written, nullptr);
}

// Asks `done` again and again until it holds or `seconds` have gone by.
bool poll(double seconds, const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

// The first visible one of that title: Qt gives the pop-up list of a list box the title of its
// window, and keeps it, hidden, once it has been opened.
HWND shown_window(const std::wstring& title) {
  for (HWND window = FindWindowExW(nullptr, nullptr, nullptr, title.c_str()); window != nullptr;
       window = FindWindowExW(nullptr, window, nullptr, title.c_str())) {
    if (IsWindowVisible(window)) return window;
  }
  return nullptr;
}

// The texts of the window's child windows, as WM_GETTEXT gives them across processes.
std::vector<std::wstring> control_texts(HWND window) {
  std::vector<HWND> children;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM found) {
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  std::vector<std::wstring> texts;
  for (HWND child : children) {
    wchar_t text[2048] = {};
    DWORD_PTR copied = 0;
    if (SendMessageTimeoutW(child, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text),
                            SMTO_ABORTIFHUNG, 5000, &copied) != 0 &&
        copied > 0) {
      texts.emplace_back(text, copied);
    }
  }
  return texts;
}

// How the probe selects a widget's text before it copies it.
enum class Selection { line, read_only_text, none };

// A widget of my.ui: where it stands in the form's own coordinates (its geometry and those of
// the widgets that hold it, added up), and how its text is selected.
struct FormWidget {
  RECT rect;
  Selection selection;
};

Selection selection_of(const pugi::xml_node& widget) {
  const std::string kind = widget.attribute("class").value();
  if (kind == "QLineEdit") return Selection::line;
  const bool read_only =
      widget.select_node("property[@name='readOnly']/bool").node().text().as_bool();
  if ((kind == "QTextEdit" || kind == "QPlainTextEdit") && read_only) {
    return Selection::read_only_text;
  }
  return Selection::none;
}

// Nothing for a name not there.
std::optional<FormWidget> form_widget(const std::wstring& ui_file, const std::wstring& name) {
  pugi::xml_document ui;
  if (!ui.load_file(ui_file.c_str())) return std::nullopt;
  const std::string wanted(name.begin(), name.end());
  const pugi::xml_node widget = ui.select_node(("//widget[@name='" + wanted + "']").c_str()).node();
  if (!widget || widget.parent().name() != std::string("widget")) return std::nullopt;
  const auto geometry = [](pugi::xml_node w) {
    return w.select_node("property[@name='geometry']/rect").node();
  };
  const pugi::xml_node own = geometry(widget);
  if (!own) return std::nullopt;
  LONG x = own.child("x").text().as_int();
  LONG y = own.child("y").text().as_int();
  // The form itself stands at the window's client origin.
  for (pugi::xml_node holder = widget.parent(); holder.parent().name() == std::string("widget");
       holder = holder.parent()) {
    const pugi::xml_node at = geometry(holder);
    x += at.child("x").text().as_int();
    y += at.child("y").text().as_int();
  }
  return FormWidget{
      RECT{x, y, x + own.child("width").text().as_int(), y + own.child("height").text().as_int()},
      selection_of(widget)};
}

// The widget with its rectangle on the screen.
std::optional<FormWidget> screen_widget(HWND window, const std::wstring& ui_file,
                                        const std::wstring& name) {
  auto widget = form_widget(ui_file, name);
  if (!widget) return std::nullopt;
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  OffsetRect(&widget->rect, origin.x, origin.y);
  return widget;
}

void send(std::vector<INPUT> inputs) {
  SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT mouse(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  return input;
}

INPUT key(WORD code, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = code;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  // The keys of the block beside the letters, not the number pad's (digits with Num Lock on).
  if (code == VK_HOME || code == VK_END || code == VK_INSERT) {
    input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
  }
  return input;
}

// Clicks once the window is in front: a window that comes to the front takes the keyboard's
// state afresh, and Ctrl pressed before that would be lost, its letter typed into the widget.
// The foreground moves at once, but the window's thread takes it in its own time (Wine takes
// the modifiers from the X keyboard then, which the probe's keys never press): the click waits
// until that thread has the window active and has gone once more through its messages.
void click(HWND window, const RECT& r) {
  SetForegroundWindow(window);
  poll(5.0, [window] { return GetForegroundWindow() == window; });
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  poll(5.0, [window, thread] {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(thread, &info) && info.hwndActive == window;
  });
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  send({mouse(MOUSEEVENTF_LEFTDOWN), mouse(MOUSEEVENTF_LEFTUP)});
}

void with_modifier(WORD modifier, WORD code) {
  send({key(modifier, false), key(code, false), key(code, true), key(modifier, true)});
}

void control_key(WORD code) { with_modifier(VK_CONTROL, code); }

bool set_clipboard_text(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  bool done = false;
  if (auto* chars = static_cast<wchar_t*>(memory ? GlobalLock(memory) : nullptr)) {
    text.copy(chars, text.size());
    chars[text.size()] = L'\0';
    GlobalUnlock(memory);
    done = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  }
  if (!done && memory) GlobalFree(memory);
  CloseClipboard();
  return done;
}

void press(WORD code) { send({key(code, false), key(code, true)}); }

std::optional<std::wstring> clipboard_text() {
  if (!OpenClipboard(nullptr)) return std::nullopt;
  std::optional<std::wstring> text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

bool empty_clipboard() {
  if (!OpenClipboard(nullptr)) return false;
  const bool emptied = EmptyClipboard();
  CloseClipboard();
  return emptied;
}

// The widget's text as a user copies it: click into it, select it whole, copy. Nothing when the
// copy does not reach the clipboard within a few seconds. An empty line box copies nothing.
std::optional<std::wstring> copied_text(HWND window, const FormWidget& widget) {
  if (widget.selection == Selection::none) return std::nullopt;
  if (!empty_clipboard()) return std::nullopt;
  click(window, widget.rect);
  if (widget.selection == Selection::line) {
    press(VK_HOME);
    with_modifier(VK_SHIFT, VK_END);
    control_key(VK_INSERT);
  } else {
    // Qt's text box copies on Ctrl+C alone.
    control_key('A');
    control_key('C');
  }
  std::optional<std::wstring> text;
  poll(5.0, [&] { return (text = clipboard_text()).has_value(); });
  return text;
}

// The pixels inside the widget's frame, where neither the focus frame nor the hover lighting
// of a button reaches.
Grey capture(RECT r) {
  InflateRect(&r, -3, -3);
  Grey grey{r.right - r.left, r.bottom - r.top, {}};
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {
      sizeof(BITMAPINFOHEADER), grey.width, -grey.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, grey.width, grey.height, screen, r.left, r.top, SRCCOPY);
  GdiFlush();
  const auto* bgra = static_cast<const std::uint8_t*>(bits);
  for (int i = 0; i < grey.width * grey.height; ++i) {
    grey.pixels.push_back(std::uint8_t((bgra[4 * i] + 2 * bgra[4 * i + 1] + bgra[4 * i + 2]) / 4));
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return grey;
}

// Closes the window and waits for its program to end: true when it ended with exit code 0. The
// code is the one the program ended with as Windows tells it; the status of its process on the
// Linux side says no more, since Wine's server kills a process that ended but is slow to leave
// (a second's grace, short on a loaded machine).
bool close_and_wait(HWND window, double seconds) {
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
  if (process == nullptr) return false;
  DWORD code = STILL_ACTIVE;
  const bool ended = PostMessageW(window, WM_CLOSE, 0, 0) &&
                     WaitForSingleObject(process, DWORD(seconds * 1000)) == WAIT_OBJECT_0 &&
                     GetExitCodeProcess(process, &code);
  CloseHandle(process);
  print(ended ? L"exit code " + std::to_wstring(code) : L"the program did not end");
  return ended && code == 0;
}

int run(const std::vector<std::wstring>& args) {
  const size_t n = args.size();
  if (n == 3 && args[0] == L"window") {
    return poll(_wtof(args[2].c_str()), [&] { return shown_window(args[1]) != nullptr; }) ? 0 : 1;
  }
  if (n == 2 && args[0] == L"texts") {
    HWND window = shown_window(args[1]);
    if (window == nullptr) return 1;
    for (const std::wstring& text : control_texts(window)) print(text);
    return 0;
  }
  if (n == 3 && args[0] == L"close") {
    HWND window = shown_window(args[1]);
    if (window == nullptr) return 1;
    return close_and_wait(window, _wtof(args[2].c_str())) ? 0 : 1;
  }
  if (n == 4 && args[0] == L"move") {
    HWND window = shown_window(args[1]);
    return window != nullptr &&
                   SetWindowPos(window, nullptr, _wtoi(args[2].c_str()), _wtoi(args[3].c_str()), 0,
                                0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE)
               ? 0
               : 1;
  }
  if (n < 4) return 2;
  const std::wstring& command = args[0];
  HWND window = shown_window(args[2]);
  if (window == nullptr) {
    print(L"no window " + args[2]);
    return 1;
  }
  const auto widget = screen_widget(window, args[1], args[3]);
  if (!widget) {
    print(L"no widget " + args[3] + L" in " + args[1]);
    return 1;
  }
  const RECT* rect = &widget->rect;
  const bool reads_text = command == L"text" || command == L"wait-text";
  if (reads_text && widget->selection == Selection::none) {
    print(L"no keys read " + args[3] + L" that type nothing into it");
    return 2;
  }
  if (n == 4 && command == L"click") {
    click(window, *rect);
    return 0;
  }
  if (n == 4 && command == L"text") {
    const auto text = copied_text(window, *widget);
    if (text) print(*text);
    return text ? 0 : 1;
  }
  if (n == 5 && command == L"type") {
    if (!set_clipboard_text(args[4])) return 1;
    click(window, *rect);
    control_key('A');
    control_key('V');
    return 0;
  }
  if (n == 5 && command == L"choose") {
    click(window, *rect);
    for (int i = _wtoi(args[4].c_str()); i > 0; --i) press(VK_DOWN);
    press(VK_RETURN);
    return 0;
  }
  if (n == 6 && command == L"wait-text") {
    std::wstring last;
    const bool seen = poll(_wtof(args[5].c_str()), [&] {
      last = copied_text(window, *widget).value_or(L"");
      return last.find(args[4]) != std::wstring::npos;
    });
    if (!seen) print(L"the last text seen: " + last);
    return seen ? 0 : 1;
  }
  if (n == 5 && command == L"shot") {
    return wine_check::save_bmp(capture(*rect), args[4]) ? 0 : 1;
  }
  if (n == 7 && command == L"look") {
    const auto reference = wine_check::load_bmp(args[4]);
    if (!reference) {
      wine_check::save_bmp(capture(*rect), args[5]);
      print(L"no picture " + args[4] + L"; the widget's pixels are in " + args[5]);
      return 1;
    }
    double difference = 1.0;
    const bool alike = poll(_wtof(args[6].c_str()), [&] {
      const Grey seen = capture(*rect);
      wine_check::save_bmp(seen, args[5]);
      difference = wine_check::ink_difference(seen, *reference);
      return difference < wine_check::kAlike;
    });
    print(L"ink difference " + std::to_wstring(difference));
    return alike ? 0 : 1;
  }
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  const int status = run(std::vector<std::wstring>(argv + 1, argv + argc));
  if (status == 2) print(L"usage: see the head of window_probe.cpp");
  return status == 0 ? 0 : status == 1 ? 101 : 102;
}
