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
    checked_ = !checked_;
    now = checked_;
  }
  changed.emit();
  clicked.emit(now);
}

}  // namespace form
