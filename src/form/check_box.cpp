/*
 * Holds the checked flag under the widget's mutex and emits only after releasing it, so a handler
 * may read the box back.
 */
#include "form/check_box.h"

namespace form {

bool CheckBox::isChecked() const {
  std::lock_guard lock(mutex_);
  return checked_;
}

void CheckBox::setChecked(bool checked) {
  {
    std::lock_guard lock(mutex_);
    if (checked_ == checked) return;
    checked_ = checked;
  }
  changed.emit();
}

void CheckBox::click() {
  bool now;
  {
    std::lock_guard lock(mutex_);
    now = !checked_;
  }
  clickTo(now);
}

void CheckBox::clickTo(bool checked) {
  {
    std::lock_guard lock(mutex_);
    checked_ = checked;
  }
  // Emitted even when the state was already `checked`, unlike in setChecked.
  changed.emit();
  clicked.emit(checked);
}

}  // namespace form
