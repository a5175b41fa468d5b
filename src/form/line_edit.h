#pragma once

#include <string>

#include "form/widget.h"

namespace form {

// A line edit. setText emits textChanged when the text differs, whoever sets it, as Qt does.
class LineEdit : public Widget {
 public:
  using Widget::Widget;

  std::string text() const;
  void setText(const std::string& text);
  std::string describe() const override { return text(); }

  Signal<std::string> textChanged;

 private:
  std::string text_;
};

}  // namespace form
