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

  // What the window calls the field: the text of its label in my.ui, or its object name when
  // it has none. Log lines about the field's text use it.
  std::string caption() const;
  void setCaption(const std::string& caption);

  Signal<std::string> textChanged;

 private:
  std::string text_;
  std::string caption_;
};

}  // namespace form
