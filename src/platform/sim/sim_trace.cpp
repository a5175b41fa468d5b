/*
 * Builds the records of what the program did, turns them into one-line texts and keeps them in a
 * bounded list behind a mutex. The factories put a kind's data into the shared fields of Call and
 * zero the rest, so records can be compared field by field; describe() picks the fields to print
 * by kind.
 */
#include "platform/sim/sim_trace.h"

#include <sstream>

#include "base/number_text.h"
#include "platform/keyboard.h"

namespace platform::sim {

// The initialisers are positional and follow the field order of Call: kind, window, message,
// wparam, lparam, text, seconds.
Call Call::send(Handle window, Message message, WParam wparam, LParam lparam) {
  return {Kind::send, window, message, wparam, lparam, {}, 0.0};
}

Call Call::post(Handle window, Message message, WParam wparam, LParam lparam) {
  return {Kind::post, window, message, wparam, lparam, {}, 0.0};
}

Call Call::clipboard(std::string text) {
  return {Kind::clipboard, 0, 0, 0, 0, std::move(text), 0.0};
}

Call Call::key_down(int virtual_key) {
  return {Kind::key_down, 0, 0, static_cast<WParam>(virtual_key), 0, {}, 0.0};
}

Call Call::key_up(int virtual_key) {
  return {Kind::key_up, 0, 0, static_cast<WParam>(virtual_key), 0, {}, 0.0};
}

Call Call::send_keys(std::string keys) {
  return {Kind::send_keys, 0, 0, 0, 0, std::move(keys), 0.0};
}

Call Call::foreground(Handle window) { return {Kind::foreground, window, 0, 0, 0, {}, 0.0}; }

Call Call::sleep(double seconds) { return {Kind::sleep, 0, 0, 0, 0, {}, seconds}; }

namespace {

std::string message_name(Message message) {
  switch (message) {
    case wm_activate:
      return "WM_ACTIVATE";
    case wm_gettext:
      return "WM_GETTEXT";
    case wm_gettextlength:
      return "WM_GETTEXTLENGTH";
    case wm_keydown:
      return "WM_KEYDOWN";
    case wm_keyup:
      return "WM_KEYUP";
    case wm_lbuttondown:
      return "WM_LBUTTONDOWN";
    case wm_lbuttonup:
      return "WM_LBUTTONUP";
    case wm_lbuttondblclk:
      return "WM_LBUTTONDBLCLK";
    case wm_paste:
      return "WM_PASTE";
    default: {
      // A message without a name here prints in hexadecimal, 273 as 0x111; the local stream keeps
      // std::hex from affecting other numbers.
      std::ostringstream out;
      out << "0x" << std::hex << message;
      return out.str();
    }
  }
}

std::string key_name(WParam key) {
  switch (key) {
    case vk_back:
      return "VK_BACK";
    case vk_return:
      return "VK_RETURN";
    case vk_control:
      return "VK_CONTROL";
    case vk_v:
      return "V";
    default:
      return std::to_string(key);
  }
}

bool is_mouse(Message message) {
  return message == wm_lbuttondown || message == wm_lbuttonup || message == wm_lbuttondblclk;
}

bool is_key(Message message) { return message == wm_keydown || message == wm_keyup; }

// wparam prints as a key name for key messages only, and lparam as a point for mouse messages
// only: 1114202 is 17 * 65536 + 90 and prints as (90,17).
std::string message_text(const Call& call) {
  std::ostringstream out;
  out << call.window << ' ' << message_name(call.message) << ' '
      << (is_key(call.message) ? key_name(call.wparam) : std::to_string(call.wparam)) << ' ';
  if (is_mouse(call.message)) {
    out << '(' << low_word(call.lparam) << ',' << high_word(call.lparam) << ')';
  } else {
    out << call.lparam;
  }
  return out.str();
}

}  // namespace

std::string describe(const Call& call) {
  switch (call.kind) {
    case Call::Kind::send:
      return "send " + message_text(call);
    case Call::Kind::post:
      return "post " + message_text(call);
    case Call::Kind::clipboard:
      return "clipboard " + call.text;
    case Call::Kind::key_down:
      return "key down " + key_name(call.wparam);
    case Call::Kind::key_up:
      return "key up " + key_name(call.wparam);
    case Call::Kind::send_keys:
      return "sendkeys " + call.text;
    case Call::Kind::foreground:
      return "foreground " + std::to_string(call.window);
    case Call::Kind::sleep:
      return "sleep " + base::num_text(call.seconds);
  }
  // Every enumerator returns above; only a kind outside the enumeration gets here.
  return "?";
}

std::ostream& operator<<(std::ostream& out, const Call& call) { return out << describe(call); }

void Trace::record(Call call) {
  std::lock_guard lock(mutex_);
  // Dropping half at once makes the costly shift of the vector's front rare: with 100000 calls
  // held, the oldest 50000 go and the new one makes 50001.
  if (calls_.size() >= kKeep) calls_.erase(calls_.begin(), calls_.begin() + kKeep / 2);
  calls_.push_back(std::move(call));
}

std::vector<Call> Trace::calls() const {
  // The copy is made under the lock, so the caller can read it while other threads record.
  std::lock_guard lock(mutex_);
  return calls_;
}

void Trace::clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

}  // namespace platform::sim
