/*
 * Imitates a clipboard that one thread at a time may open. Reading or setting the text works only
 * for the thread whose `open` succeeded, until its `close`, while `content` and `set_content`
 * bypass that rule and leave no trace record.
 */
#include "platform/sim/sim_clipboard.h"

namespace platform::sim {

SimClipboard::SimClipboard(Trace& trace) : trace_(trace) {}

bool SimClipboard::open() {
  std::lock_guard lock(mutex_);
  // A positive count makes that many attempts fail, one used up by each; a negative one makes them
  // fail until `release`.
  if (held_for_ != 0) {
    if (held_for_ > 0) --held_for_;
    return false;
  }
  if (opened_by_ && *opened_by_ != std::this_thread::get_id()) return false;
  opened_by_ = std::this_thread::get_id();
  return true;
}

void SimClipboard::close() {
  std::lock_guard lock(mutex_);
  if (opened_by_ == std::this_thread::get_id()) opened_by_.reset();
}

bool SimClipboard::set_text(const std::string& text) {
  std::lock_guard lock(mutex_);
  if (opened_by_ != std::this_thread::get_id()) return false;
  text_ = text;
  trace_.record(Call::clipboard(text));
  return true;
}

std::optional<std::string> SimClipboard::get_text() {
  std::lock_guard lock(mutex_);
  if (opened_by_ != std::this_thread::get_id()) return std::nullopt;
  return text_;
}

void SimClipboard::hold(int attempts) {
  std::lock_guard lock(mutex_);
  held_for_ = attempts;
}

void SimClipboard::release() { hold(0); }

std::string SimClipboard::content() const {
  std::lock_guard lock(mutex_);
  return text_;
}

void SimClipboard::set_content(std::string text) {
  std::lock_guard lock(mutex_);
  text_ = std::move(text);
}

}  // namespace platform::sim
