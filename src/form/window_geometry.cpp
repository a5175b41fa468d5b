/*
 * Keeps the window rectangle under the widget mutex and emits changed after unlocking, so that a
 * handler can call rect() without locking the mutex twice.
 */
#include "form/window_geometry.h"

#include <algorithm>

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
  // One locked copy keeps the four numbers from different updates apart.
  const Rect r = rect();
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

namespace {

// The start of a span of `length` moved just inside [low, low + room); at `low` when it is longer.
int fit_span(int start, int length, int low, int room) {
  // With low 0 and room 1000, a span of 300 at 900 moves to 700; one of 1200 gets -200 from the
  // min, which the max lifts to 0.
  return std::max(low, std::min(start, low + room - length));
}

}  // namespace

WindowGeometry::Rect fit_inside(const WindowGeometry::Rect& wanted,
                                const WindowGeometry::Rect& available) {
  // An empty area offers no place to move to.
  if (available.width <= 0 || available.height <= 0) return wanted;
  WindowGeometry::Rect placed = wanted;
  placed.x = fit_span(wanted.x, wanted.width, available.x, available.width);
  placed.y = fit_span(wanted.y, wanted.height, available.y, available.height);
  return placed;
}

}  // namespace form
