/*
 * Guards the text with a lock and emits changed, after unlocking, only when the text differs.
 */
#include "form/push_button.h"

namespace form {

std::string PushButton::text() const {
  std::lock_guard lock(mutex_);
  return text_;
}

void PushButton::setText(const std::string& text) {
  {
    std::lock_guard lock(mutex_);
    if (text_ == text) return;
    text_ = text;
  }
  changed.emit();
}

}  // namespace form
