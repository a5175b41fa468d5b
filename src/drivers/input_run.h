#pragma once

#include <mutex>
#include <string>

#include "form/form.h"
#include "platform/handle.h"
#include "platform/window_system.h"

namespace drivers {

// The one lock of all client input in the process. A driver run holds it from its first
// step to its last pause, so runs of different threads (the trading loop's order, a manual
// order, a code entry, a cancel) never interleave their pastes, keys and clicks. Re-entrant:
// a cancel sequence may hold it around the driver runs it is made of.
std::recursive_mutex& client_input_lock();

// One run of input into a trading client. Holds the client-input lock for its lifetime and
// checks every platform result: the first step that fails writes one log line (the run's
// label, a comma and what failed) and every later step does nothing and gives false, so a
// driver stops at the first failure with nothing more typed.
class InputRun {
 public:
  InputRun(form::Form& form, std::string label);

  bool ok() const { return !failed_; }

  // Messages, sent (waiting for the client) or posted.
  bool send(platform::Handle window, platform::Message message, platform::WParam wparam,
            platform::LParam lparam);
  bool post(platform::Handle window, platform::Message message, platform::WParam wparam,
            platform::LParam lparam);
  // WM_ACTIVATE with WA_ACTIVE, sent.
  bool activate(platform::Handle window);
  // Button down and up at the point, both sent with MK_LBUTTON.
  bool click(platform::Handle window, int x, int y);
  // One WM_LBUTTONDBLCLK at the point, sent alone.
  bool double_click(platform::Handle window, int x, int y);
  // `downs` key-downs of the key and then one key-up, posted with lParam 0.
  bool post_key(platform::Handle window, int virtual_key, int downs);

  // Replaces the clipboard's content by the text; opening it is retried every 0.01 s, 50
  // times (half a second), while another program holds it.
  bool put_on_clipboard(const std::string& text);

  // The window exists (its rectangle can be read).
  bool exists(platform::Handle window);
  // Unless the window is in front already: switch_to_front.
  bool bring_to_front(platform::Handle window);
  // One Alt tap, the foreground switch and WM_ACTIVATE to the window.
  bool switch_to_front(platform::Handle window);
  // The window must be in front right before global key events, which go to whatever window
  // is; otherwise the run stops.
  bool in_front(platform::Handle window);
  // Global key events: a press is a key-down and at once its key-up; a paste is Ctrl down,
  // V down, V up, Ctrl up, and Ctrl is let go even when V failed.
  bool press(int virtual_key);
  bool global_paste();

  // A pause through the platform's clock, the lock held.
  void pause(double seconds);

 private:
  bool fail(const std::string& what);
  bool key(int virtual_key, bool down);

  form::Form& form_;
  platform::Platform& platform_;
  const std::string label_;
  bool failed_ = false;
  std::unique_lock<std::recursive_mutex> lock_;
};

}  // namespace drivers
