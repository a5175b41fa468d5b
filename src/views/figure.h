#pragma once

#include <mutex>

#include "form/signal.h"
#include "platform/clock.h"
#include "views/chart_frame.h"

namespace views {

// The chart's one figure, made at start and reused by every frame: a drawer puts lines,
// ticks, marks and a title on its current frame; a redraw request shows a copy of that frame
// in the chart window, which keeps showing it until the next redraw, also after the figure is
// cleared. Thread-safe; the GUI follows `drawn` and reads `shown()`.
class Figure {
 public:
  void plot(ChartLine line);
  void title(const std::string& text, int size);
  void xticks(std::vector<double> values);
  void yticks(std::vector<double> values);
  void annotate(ChartMark mark);
  void legend(const std::string& corner);
  void set_size_inches(double width, double height);

  // The window is to show the current frame now.
  void draw();
  // Lets the given time pass while the window shows the frame drawn last.
  void pause(platform::Clock& clock, double seconds);
  // Empties the current frame; the window keeps what it shows.
  void clf();

  ChartFrame current() const;
  ChartFrame shown() const;
  // How many frames the window has been asked to show.
  int frames_drawn() const;

  form::Signal<> drawn;

 private:
  mutable std::mutex mutex_;
  ChartFrame current_;
  ChartFrame shown_;
  int frames_drawn_ = 0;
};

}  // namespace views
