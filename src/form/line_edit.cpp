#include "form/line_edit.h"

namespace form {

std::string LineEdit::text() const {
  std::lock_guard lock(mutex_);
  return text_;
}

void LineEdit::setText(const std::string& text) {
  {
    std::lock_guard lock(mutex_);
    if (text_ == text) return;
    text_ = text;
  }
  changed.emit();
  textChanged.emit(text);
}

}  // namespace form
