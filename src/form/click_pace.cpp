/*
 * Derives the wait from each control's last click time.
 */
#include "form/click_pace.h"

#include <algorithm>

namespace form {

double ClickPace::wait_left(platform::Handle control, double now) const {
  std::lock_guard lock(mutex_);
  const auto last = last_.find(control);
  if (last == last_.end()) return 0.0;
  // With a gap of 0.5, a click at 10.0 leaves 0.3 at 10.2 and 0 from 10.5 on.
  return std::max(0.0, last->second + gap_ - now);
}

void ClickPace::clicked(platform::Handle control, double now) {
  std::lock_guard lock(mutex_);
  last_[control] = now;
}

}  // namespace form
