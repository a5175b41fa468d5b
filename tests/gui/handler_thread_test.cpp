// The window stays live while a handler waits on a client or the quote server: handlers run on
// their own thread in click order, and the GUI thread only mirrors the models.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <memory>

#include "control/myform.h"
#include "form/tick.h"
#include "gui/ui_binding.h"
#include "gui/window_loader.h"
#include "platform/sim/sim_platform.h"
#include "qt_app.h"
#include "support/program_folder.h"

namespace {

struct Window {
  Window() : folder(true, true) {
    gui_test::qt_app();
    form::Tick::reset();
    form = std::make_unique<control::myForm>(sim, folder.path());
    window = gui::load_window(folder.path() / "my.ui");
    binding = std::make_unique<gui::UiBinding>(form->ui, *window);
    form->handlers.start();
    window->show();
    gui_test::settle();
  }
  ~Window() {
    form->close();
    binding.reset();
  }
  static platform::sim::SimOptions options(const testing_support::ProgramFolder& folder) {
    platform::sim::SimOptions o;
    o.clock_speed = 1000.0;
    o.program_folder = folder.path();
    return o;
  }
  void click(const char* name) { window->findChild<QPushButton*>(name)->click(); }

  testing_support::ProgramFolder folder;
  platform::sim::SimPlatform sim{options(folder)};
  std::unique_ptr<control::myForm> form;
  std::unique_ptr<QWidget> window;
  std::unique_ptr<gui::UiBinding> binding;
};

TEST(HandlerThread, TheWindowRunsWhileAHandlerWaitsAndClicksQueueInOrder) {
  Window w;
  w.sim.start_vizezaz(3, "2560_1440");
  w.sim.market().set_path("600000", {10.0});
  // Shorter than the quote feed's limit, so the query gets its quote in the end.
  w.sim.quote_server().stall(2.5);

  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(10);

  w.click("fristquery");        // waits for its quote
  w.click("jiaoyanshuju_btn");  // queues behind it
  // A click that waited for its handler would have returned only with the quote shown.
  EXPECT_TRUE(w.form->ui.jijia_txt.text().empty()) << "the clicks waited for the quote";

  // The GUI thread goes on with its events while the position query waits for its quote.
  while (ticks < 3 && w.form->ui.jijia_txt.text().empty()) gui_test::settle();
  EXPECT_GE(ticks, 3);
  EXPECT_TRUE(w.form->ui.jijia_txt.text().empty()) << "the timer ticked only after the quote";

  w.form->handlers.drain();
  gui_test::settle();
  EXPECT_EQ(w.form->ui.jijia_txt.text(), "10.0");
  // The data check ran second: it empties the log, then writes its own lines.
  const auto log = w.form->ui.messbox.lines();
  ASSERT_FALSE(log.empty());
  EXPECT_TRUE(log.back().starts_with("余额:")) << log.back();
}

// Closing while a handler waits for a stalled quote waits for that handler, drops the click
// queued behind it, and stops the loops.
TEST(HandlerThread, ClosingDuringARunningHandlerWaitsForItAndDropsTheQueue) {
  Window w;
  w.sim.start_vizezaz(3, "2560_1440");
  w.sim.market().set_path("600000", {10.0});
  w.sim.quote_server().stall(1.0);
  w.form->ui.kongnum.setText("");
  w.click("fristquery");
  // The query has begun: its first step sets the position limits.
  while (w.form->ui.kongnum.text().empty()) gui_test::settle();
  w.click("shuaxinxianjia");
  w.form->close();
  EXPECT_EQ(w.form->ui.jijia_txt.text(), "10.0");
  EXPECT_EQ(w.form->ui.shuaxinxianjia.text(), "刷新现价");
  EXPECT_FALSE(form::Tick::xianjia_kaiguan);
}

}  // namespace
