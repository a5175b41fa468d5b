#pragma once

#include "form/widget.h"

namespace form {

// A check box. Only click() — a user's click — emits clicked; setChecked is silent.
class CheckBox : public Widget {
 public:
  using Widget::Widget;

  bool isChecked() const;
  void setChecked(bool checked);
  // A user's click: toggles the box, then emits clicked with the new state.
  void click();
  // A user's click that left the box in `checked` (the widget toggled it already): the state
  // is set and clicked emitted with it, in one step, whatever the program set meanwhile.
  void clickTo(bool checked);
  std::string describe() const override { return isChecked() ? "1" : "0"; }

  Signal<bool> clicked;

 private:
  bool checked_ = false;
};

}  // namespace form
