// The contract's test client on Windows: the window the platform contract describes, made of
// the system's own controls. Its one argument is the window's title.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

#include "contract/contract_desk.h"

namespace {

using contract::Layout;

// Messages of the contract desk: hold the clipboard open, let it go, whether the coloured
// area has been painted (1) or not yet (0), and lay a cover over it (a contract::Cover).
constexpr UINT kHoldClipboard = WM_APP + 1;
constexpr UINT kReleaseClipboard = WM_APP + 2;
constexpr UINT kPainted = WM_APP + 3;
constexpr UINT kCover = WM_APP + 4;
constexpr int kPressId = 3;

HWND first_box = nullptr;
HWND label = nullptr;
HWND colour = nullptr;
HWND cover = nullptr;
int presses = 0;
bool colour_painted = false;

// A plain grey window of its own over the coloured area, or beside it, in front of the
// client's window; none for Cover::none.
void lay_cover(HWND top, contract::Cover how) {
  if (cover) DestroyWindow(cover);
  cover = nullptr;
  if (how == contract::Cover::none) return;
  RECT area{};
  GetWindowRect(colour, &area);
  if (how == contract::Cover::touching) OffsetRect(&area, area.right - area.left, 0);
  const HWND owner = how == contract::Cover::owned_over ? top : nullptr;
  cover =
      CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, L"ZolvaneContractCover", L"cover", WS_POPUP,
                      area.left, area.top, area.right - area.left, area.bottom - area.top, owner,
                      nullptr, GetModuleHandleW(nullptr), nullptr);
  if (how == contract::Cover::hidden) return;
  ShowWindow(cover, SW_SHOWNOACTIVATE);
  UpdateWindow(cover);
}

HWND child(const wchar_t* window_class, const wchar_t* text, DWORD style, HWND parent, int x, int y,
           int width, int height, int id = 0) {
  return CreateWindowExW(0, window_class, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                         parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

LRESULT CALLBACK client_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wparam) == kPressId && HIWORD(wparam) == BN_CLICKED) {
        SetWindowTextW(label, (L"pressed " + std::to_wstring(++presses)).c_str());
      }
      return 0;
    case WM_SETFOCUS:
      SetFocus(first_box);
      return 0;
    case kHoldClipboard:
      return OpenClipboard(hwnd);
    case kReleaseClipboard:
      return CloseClipboard();
    case kPainted:
      return colour_painted ? 1 : 0;
    case kCover:
      lay_cover(hwnd, static_cast<contract::Cover>(wparam));
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

// The coloured area is filled by its class's brush when its first paint erases it.
LRESULT CALLBACK colour_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT result = DefWindowProcW(hwnd, message, wparam, lparam);
  if (message == WM_PAINT) colour_painted = true;
  return result;
}

void register_class(const wchar_t* name, WNDPROC procedure, HBRUSH background) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  window_class.hbrBackground = background;
  window_class.lpszClassName = name;
  RegisterClassW(&window_class);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (!argv || argc < 2) return 2;

  register_class(L"ZolvaneContractClient", client_procedure,
                 reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  register_class(L"ZolvaneContractPanel", DefWindowProcW,
                 reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  register_class(L"ZolvaneContractCover", DefWindowProcW,
                 reinterpret_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  register_class(
      L"ZolvaneContractColour", colour_procedure,
      CreateSolidBrush(RGB(contract::kColourRed, contract::kColourGreen, contract::kColourBlue)));

  RECT frame{0, 0, Layout::width, Layout::height};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  const HWND top = CreateWindowExW(0, L"ZolvaneContractClient", argv[1], WS_OVERLAPPEDWINDOW, 100,
                                   100, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
  first_box = child(L"EDIT", L"1000", WS_BORDER | ES_AUTOHSCROLL, top, 10, 10, Layout::edit_width,
                    Layout::edit_height);
  // The caret after the text, where the simulated boxes keep it.
  SendMessageW(first_box, EM_SETSEL, 4, 4);
  child(L"EDIT", L"", WS_BORDER | ES_AUTOHSCROLL, top, 10, 40, Layout::edit_width,
        Layout::edit_height);
  child(L"BUTTON", L"Press", BS_PUSHBUTTON, top, 10, 70, 80, 24, kPressId);
  label = child(L"STATIC", L"准备", 0, top, 10, 100, 120, 20);
  const HWND panel = child(L"ZolvaneContractPanel", L"", 0, top, 200, 10, 180, 60);
  const HWND inner = child(L"EDIT", L"inner", WS_BORDER | ES_AUTOHSCROLL, panel, 10, 10,
                           Layout::edit_width, Layout::edit_height);
  SendMessageW(inner, EM_SETSEL, 5, 5);
  colour = child(L"ZolvaneContractColour", L"", 0, top, Layout::colour_x, Layout::colour_y,
                 Layout::colour_size, Layout::colour_size);
  LocalFree(argv);
  ShowWindow(top, SW_SHOWNORMAL);
  UpdateWindow(top);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
