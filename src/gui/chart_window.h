#pragma once

#include <QWidget>
#include <memory>

#include "views/chart_frame.h"
#include "views/figure.h"

namespace gui {

// The grid chart's own top-level window: shows the frame the figure was last asked to draw,
// painted here so that ticks stand exactly at their values and the marks exactly at their
// points. Hidden until the first frame; closing it does not end the program.
class ChartWindow : public QWidget {
 public:
  // The figure must outlive the window; frames drawn after the window is gone are ignored.
  explicit ChartWindow(views::Figure& figure);
  ~ChartWindow() override;

  // Chart text uses this family; SimHei stands for the first Chinese font that is installed.
  static void set_up_chart_font();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Link;
  void show_frame(const views::ChartFrame& frame);

  views::ChartFrame frame_;
  std::shared_ptr<Link> link_;
};

}  // namespace gui
