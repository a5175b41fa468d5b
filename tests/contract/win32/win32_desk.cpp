// The contract's test client on Windows: its own process, found and driven through the Win32
// layer as the program finds and drives a broker's client.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "contract/contract_desk.h"
#include "platform/program_file.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_screen_capture.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/win32_window_system.h"

namespace contract {
namespace {

using platform::Handle;

constexpr UINT kHoldClipboard = WM_APP + 1;
constexpr UINT kReleaseClipboard = WM_APP + 2;
constexpr UINT kPainted = WM_APP + 3;
constexpr UINT kCover = WM_APP + 4;

HWND hwnd_of(Handle handle) { return reinterpret_cast<HWND>(static_cast<INT_PTR>(handle)); }

class Win32Desk : public Desk {
 public:
  ~Win32Desk() override { close_client(); }

  platform::WindowSystem& windows() override { return windows_; }
  platform::Clipboard& clipboard() override { return clipboard_; }
  platform::Keyboard& keyboard() override { return keyboard_; }
  platform::ScreenCapture& capture() override { return capture_; }

  Handle start_client(const std::string& title) override {
    const auto program = platform::running_program_file().parent_path() / ZOLVANE_CONTRACT_CLIENT;
    std::wstring line =
        L"\"" + program.wstring() + L"\" \"" + platform::win32::to_utf16(title) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info)) {
      throw std::runtime_error("the test client did not start");
    }
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    WaitForInputIdle(process_, 10000);
    // A loaded machine may take long to start a process under Wine: only a client that never
    // shows up comes near the limit.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const auto awaited = [&](auto shown) {
      while (!shown()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      return true;
    };
    if (!awaited([&] { return (top_ = windows_.find_window(title)) != 0; })) return 0;
    // Captures show what the client has painted, and it paints in its own time.
    if (!awaited([&] { return windows_.send_message(top_, kPainted, 0, 0) == 1; })) return 0;
    return top_;
  }

  void close_client() override {
    if (!process_) return;
    if (top_) PostMessageW(hwnd_of(top_), WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_, 10000) != WAIT_OBJECT_0) TerminateProcess(process_, 1);
    CloseHandle(process_);
    process_ = nullptr;
  }

  void hold_clipboard(bool hold) override {
    windows_.send_message(top_, hold ? kHoldClipboard : kReleaseClipboard, 0, 0);
  }

  void cover(Cover how) override {
    windows_.send_message(top_, kCover, static_cast<platform::WParam>(how), 0);
  }

  int client_left() override { return client_origin().x; }
  int client_top() override { return client_origin().y; }

 private:
  // Where the client area starts in the window's own coordinates.
  POINT client_origin() {
    RECT outer{};
    POINT origin{0, 0};
    GetWindowRect(hwnd_of(top_), &outer);
    ClientToScreen(hwnd_of(top_), &origin);
    return {origin.x - outer.left, origin.y - outer.top};
  }

  platform::win32::Win32WindowSystem windows_;
  platform::win32::Win32Clipboard clipboard_;
  platform::win32::Win32Keyboard keyboard_;
  platform::win32::Win32ScreenCapture capture_;
  HANDLE process_ = nullptr;
  Handle top_ = 0;
};

}  // namespace

std::unique_ptr<Desk> make_desk() { return std::make_unique<Win32Desk>(); }

}  // namespace contract
