/*
 * Keeps text and caption under the widget's mutex and emits after releasing it.
 */
#include "form/line_edit.h"

namespace form {

std::string LineEdit::text() const {
  std::lock_guard lock(mutex_);
  return text_;
}

void LineEdit::setText(const std::string& text) {
  {
    std::lock_guard lock(mutex_);
    // An equal text emits nothing, so a handler that sets the same text again does not loop.
    if (text_ == text) return;
    text_ = text;
  }
  changed.emit();
  textChanged.emit(text);
}

std::string LineEdit::caption() const {
  std::lock_guard lock(mutex_);
  return caption_.empty() ? objectName() : caption_;
}

void LineEdit::setCaption(const std::string& caption) {
  std::lock_guard lock(mutex_);
  caption_ = caption;
}

}  // namespace form
