#include "gui/chart_window.h"

#include <gtest/gtest.h>

#include <QImage>
#include <thread>

#include "qt_app.h"
#include "views/figure.h"

namespace {

// A frame drawn from another thread reaches the window on the GUI thread; the window opens
// at the figure's size and keeps showing the frame after the figure is cleared.
TEST(ChartWindow, ShowsTheFrameDrawnAtTheFiguresSize) {
  gui_test::qt_app();
  gui::ChartWindow::set_up_chart_font();
  views::Figure figure;
  gui::ChartWindow window(figure);
  EXPECT_FALSE(window.isVisible());
  std::thread([&] {
    figure.plot({{100, 200, 300}, {1, 2, 3}, "抛", "r", true});
    figure.plot({{100, 200, 300}, {0, 0, 0}, "0", "LightSlateGray", false});
    figure.title("y=距离 x=筹码", 10);
    figure.xticks({100, 300});
    figure.yticks({3, 0, -1});
    figure.annotate({"S", 200, 2, "r"});
    figure.legend("upper left");
    figure.set_size_inches(6, 9);
    figure.draw();
    figure.clf();
  }).join();
  gui_test::settle();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.size(), QSize(600, 900));
  const QImage image = window.grab().toImage();
  int red = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) red += image.pixelColor(x, y) == QColor("#FF0000");
  }
  EXPECT_GT(red, 20);
}

// Frames drawn after the window is gone are dropped.
TEST(ChartWindow, OutlivedByItsFigure) {
  gui_test::qt_app();
  views::Figure figure;
  { gui::ChartWindow window(figure); }
  figure.draw();
  gui_test::settle();
  SUCCEED();
}

}  // namespace
