/*
 * Guards the enabled flag with the mutex and emits changed after unlocking, only on a real change.
 */
#include "form/widget.h"

namespace form {

bool Widget::isEnabled() const {
  std::lock_guard lock(mutex_);
  return enabled_;
}

void Widget::setEnabled(bool enabled) {
  {
    std::lock_guard lock(mutex_);
    if (enabled_ == enabled) return;
    enabled_ = enabled;
  }
  changed.emit();
}

}  // namespace form
