#pragma once

#include "form/widget.h"

namespace form {

// Position and client size of the main window, which some handlers set.
class WindowGeometry : public Widget {
 public:
  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
  };
  using Widget::Widget;

  Rect rect() const;
  void setGeometry(int x, int y, int width, int height);
  void resize(int width, int height);
  std::string describe() const override;

 private:
  Rect rect_;
};

}  // namespace form
