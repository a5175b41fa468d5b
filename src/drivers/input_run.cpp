/*
 * Sends input to another program's windows by window messages, the clipboard and global key
 * events. The steps of a run share one failure flag, which each tests, directly or through send,
 * post or key, before it touches the client, so a chain of calls needs no error handling between
 * its links. Messages name their target window but global keys do not, so a caller has to front
 * the window, fill the clipboard and check in_front before global_paste.
 */
#include "drivers/input_run.h"

#include "platform/keyboard.h"

namespace drivers {

using platform::Handle;

std::recursive_mutex& client_input_lock() {
  static std::recursive_mutex lock;
  return lock;
}

// Blocks here while another thread's run is alive. lock_ is the last member declared, so it is
// taken after the others are set and released before they are destroyed.
InputRun::InputRun(form::Form& form, std::string label)
    : form_(form), platform_(form.platform), label_(std::move(label)), lock_(client_input_lock()) {}

// Gives false in every case, so a step can return it directly or chain it after ||.
bool InputRun::fail(const std::string& what) {
  if (!failed_) form_.log(label_ + "," + what);
  failed_ = true;
  return false;
}

bool InputRun::send(Handle window, platform::Message message, platform::WParam wparam,
                    platform::LParam lparam) {
  if (failed_) return false;
  if (!platform_.windows().send_message(window, message, wparam, lparam)) {
    return fail("窗口" + std::to_string(window) + "没有响应");
  }
  return true;
}

bool InputRun::post(Handle window, platform::Message message, platform::WParam wparam,
                    platform::LParam lparam) {
  if (failed_) return false;
  if (!platform_.windows().post_message(window, message, wparam, lparam)) {
    return fail("窗口" + std::to_string(window) + "没有响应");
  }
  return true;
}

bool InputRun::activate(Handle window) {
  return send(window, platform::wm_activate, platform::wa_active, 0);
}

bool InputRun::click(Handle window, int x, int y) {
  const platform::LParam point = platform::make_long(x, y);
  return send(window, platform::wm_lbuttondown, platform::mk_lbutton, point) &&
         send(window, platform::wm_lbuttonup, platform::mk_lbutton, point);
}

bool InputRun::double_click(Handle window, int x, int y) {
  return send(window, platform::wm_lbuttondblclk, platform::mk_lbutton, platform::make_long(x, y));
}

bool InputRun::post_key(Handle window, int virtual_key, int downs) {
  const auto key = static_cast<platform::WParam>(virtual_key);
  // With downs = 6 the window gets seven messages: six key-downs and one key-up.
  for (int i = 0; i < downs; ++i) {
    if (!post(window, platform::wm_keydown, key, 0)) return false;
  }
  return post(window, platform::wm_keyup, key, 0);
}

bool InputRun::put_on_clipboard(const std::string& text) {
  if (failed_) return false;
  auto& clipboard = platform_.clipboard();
  // Half a second of retries, counted in pauses so a slow machine gets the same chances.
  constexpr int kRetries = 50;
  // At most 51 attempts: the first and 50 retries. The limit is tested before the sleep, so the
  // last failure is reported without another wait.
  for (int retry = 0; !clipboard.open(); ++retry) {
    if (retry == kRetries) return fail("剪贴板打不开");
    platform_.clock().sleep(0.01);
  }
  const bool written = clipboard.set_text(text);
  // Closed before the result is looked at, since an open clipboard shuts other programs out, also
  // after a failed write.
  clipboard.close();
  return written || fail("剪贴板写不进");
}

bool InputRun::exists(Handle window) {
  if (failed_) return false;
  return platform_.windows().window_rect(window).has_value() ||
         fail("窗口" + std::to_string(window) + "不存在");
}

bool InputRun::bring_to_front(Handle window) {
  if (failed_) return false;
  return platform_.windows().foreground_window() == window || switch_to_front(window);
}

bool InputRun::switch_to_front(Handle window) {
  if (failed_) return false;
  auto& windows = platform_.windows();
  // "%" is Alt in SendKeys notation. Windows can refuse a foreground switch asked for by a
  // background process, and a preceding Alt press makes it accept one.
  if (!platform_.shell().send_keys("%")) return fail("SendKeys失败");
  if (!windows.set_foreground_window(window)) {
    return fail("窗口" + std::to_string(window) + "不能置前");
  }
  return activate(window);
}

bool InputRun::in_front(Handle window) {
  if (failed_) return false;
  return platform_.windows().foreground_window() == window ||
         fail("窗口" + std::to_string(window) + "不在最前,停止按键");
}

bool InputRun::key(int virtual_key, bool down) {
  if (failed_) return false;
  auto& keyboard = platform_.keyboard();
  const bool done = down ? keyboard.key_down(virtual_key) : keyboard.key_up(virtual_key);
  return done || fail("按键失败");
}

bool InputRun::press(int virtual_key) { return key(virtual_key, true) && key(virtual_key, false); }

bool InputRun::global_paste() {
  if (!key(platform::vk_control, true)) return false;
  const bool pasted = key(platform::vk_v, true) && key(platform::vk_v, false);
  // Ctrl is let go whatever became of V: a Ctrl left down would turn the user's next keys, or
  // the next run's, into shortcuts in whatever window is in front.
  const bool released = platform_.keyboard().key_up(platform::vk_control);
  // The release above bypasses key(), which does nothing once V has failed. When V failed, its
  // line is already written, so the result of the release no longer matters.
  return pasted && (released || fail("按键失败"));
}

void InputRun::pause(double seconds) {
  // A failed run skips its waits and so gives up the lock sooner.
  if (!failed_) platform_.clock().sleep(seconds);
}

}  // namespace drivers
