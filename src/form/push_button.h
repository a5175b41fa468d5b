#pragma once

#include <string>

#include "form/widget.h"

namespace form {

// A push button. click() is a user's click and the only source of clicked.
class PushButton : public Widget {
 public:
  using Widget::Widget;

  std::string text() const;
  void setText(const std::string& text);
  void click() { clicked.emit(false); }
  std::string describe() const override { return text(); }

  Signal<bool> clicked;

 private:
  std::string text_;
};

}  // namespace form
