/*
 * Collects a chart frame piece by piece and hands the window a copy on request. Drawers change
 * current_, draw() copies it to shown_ and emits the signal, and clf() blanks current_ alone, so a
 * frame has to be drawn before it is cleared. One mutex guards both frames and the counter.
 */
#include "views/figure.h"

namespace views {

void Figure::plot(ChartLine line) {
  std::lock_guard lock(mutex_);
  current_.lines.push_back(std::move(line));
}

void Figure::title(const std::string& text, int size) {
  std::lock_guard lock(mutex_);
  current_.title = text;
  current_.title_size = size;
}

void Figure::xticks(std::vector<double> values) {
  std::lock_guard lock(mutex_);
  current_.xticks = std::move(values);
}

void Figure::yticks(std::vector<double> values) {
  std::lock_guard lock(mutex_);
  current_.yticks = std::move(values);
}

void Figure::annotate(ChartMark mark) {
  std::lock_guard lock(mutex_);
  current_.marks.push_back(std::move(mark));
}

void Figure::legend(const std::string& corner) {
  std::lock_guard lock(mutex_);
  current_.legend = corner;
}

void Figure::set_size_inches(double width, double height) {
  std::lock_guard lock(mutex_);
  current_.width_in = width;
  current_.height_in = height;
}

void Figure::draw() {
  {
    std::lock_guard lock(mutex_);
    shown_ = current_;
    ++frames_drawn_;
  }
  // Emitted after the lock is released: the mutex is not recursive, so a follower calling shown()
  // on this thread would otherwise lock it twice.
  drawn.emit();
}

void Figure::pause(platform::Clock& clock, double seconds) { clock.sleep(seconds); }

void Figure::clf() {
  std::lock_guard lock(mutex_);
  const ChartFrame blank;
  // The size belongs to the figure, not to the frame.
  const double width = current_.width_in;
  const double height = current_.height_in;
  // This resets the size to the default 6 by 8, hence the saved values: a 6 by 9 figure stays 6 by
  // 9.
  current_ = blank;
  current_.width_in = width;
  current_.height_in = height;
}

ChartFrame Figure::current() const {
  std::lock_guard lock(mutex_);
  return current_;
}

ChartFrame Figure::shown() const {
  std::lock_guard lock(mutex_);
  return shown_;
}

int Figure::frames_drawn() const {
  std::lock_guard lock(mutex_);
  return frames_drawn_;
}

}  // namespace views
