#include "form/window_geometry.h"

namespace form {

WindowGeometry::Rect WindowGeometry::rect() const {
  std::lock_guard lock(mutex_);
  return rect_;
}

void WindowGeometry::setGeometry(int x, int y, int width, int height) {
  {
    std::lock_guard lock(mutex_);
    rect_ = {x, y, width, height};
  }
  changed.emit();
}

void WindowGeometry::resize(int width, int height) {
  {
    std::lock_guard lock(mutex_);
    rect_.width = width;
    rect_.height = height;
  }
  changed.emit();
}

std::string WindowGeometry::describe() const {
  const Rect r = rect();
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

}  // namespace form
