#pragma once

#include <cstddef>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/window_system.h"

namespace platform::sim {

// One thing the program did to the simulated desktop: a message sent or posted, a text put on
// the clipboard, a global key event, a SendKeys, a foreground switch, a pause.
struct Call {
  enum class Kind { send, post, clipboard, key_down, key_up, send_keys, foreground, sleep };
  Kind kind = Kind::send;
  Handle window = 0;
  Message message = 0;
  WParam wparam = 0;  // the virtual key of a key event
  LParam lparam = 0;
  std::string text;      // the clipboard text, the SendKeys keys
  double seconds = 0.0;  // the length of a pause

  bool operator==(const Call&) const = default;

  static Call send(Handle window, Message message, WParam wparam, LParam lparam);
  static Call post(Handle window, Message message, WParam wparam, LParam lparam);
  static Call clipboard(std::string text);
  static Call key_down(int virtual_key);
  static Call key_up(int virtual_key);
  static Call send_keys(std::string keys);
  static Call foreground(Handle window);
  static Call sleep(double seconds);
};

// One line for a person: "send 65540 WM_LBUTTONDBLCLK 1 (90,17)", "sleep 0.03".
std::string describe(const Call& call);
std::ostream& operator<<(std::ostream& out, const Call& call);

// Every call in the order it reached the desktop, from every thread. Keeps the latest calls
// only, so a long demo run does not grow without bound.
class Trace {
 public:
  void record(Call call);
  std::vector<Call> calls() const;
  void clear();

 private:
  static constexpr std::size_t kKeep = 100000;
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
};

}  // namespace platform::sim
