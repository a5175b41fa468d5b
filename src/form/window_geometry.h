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

// Where a window asked to stand at `wanted` goes on a screen whose free area (without task bars
// and docks) is `available`: where it was asked, when it fits there whole; else moved just far
// enough to lie inside, and to the area's top left corner when it is larger than the area.
WindowGeometry::Rect fit_inside(const WindowGeometry::Rect& wanted,
                                const WindowGeometry::Rect& available);

}  // namespace form
