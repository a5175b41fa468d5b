#include <QApplication>
#include <exception>
#include <iostream>
#include <memory>

#include "control/myform.h"
#include "control/program_folder.h"
#include "gui/chart_window.h"
#include "gui/ui_binding.h"
#include "gui/window_loader.h"
#include "platform/platform.h"
#include "platform/termination.h"

int main(int argc, char* argv[]) {
  // Nothing touches a file before the program folder is known.
  const auto basepath = control::program_folder(argc > 0 ? argv[0] : nullptr);
  QApplication app(argc, argv);
  // A request from outside to end the program (SIGTERM, a console's close) ends the event loop
  // as closing the window does, and the same close path follows below.
  const platform::TerminationWatch termination([&app] {
    QMetaObject::invokeMethod(
        &app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
  });

  std::unique_ptr<platform::Platform> platform;
  std::unique_ptr<control::myForm> form;
  std::unique_ptr<QWidget> window;
  std::unique_ptr<gui::UiBinding> binding;
  std::unique_ptr<gui::ChartWindow> chart;
  try {
    platform = platform::make_platform(basepath);
    form = std::make_unique<control::myForm>(*platform, basepath);
    window = gui::load_window(basepath / "my.ui");
    binding = std::make_unique<gui::UiBinding>(form->ui, *window);
    gui::ChartWindow::set_up_chart_font();
    chart = std::make_unique<gui::ChartWindow>(form->plt);
  } catch (const std::exception& error) {
    std::cerr << "zolvane: cannot start: " << error.what() << std::endl;
    return 1;
  }
  form->handlers.start();
  window->show();
  app.exec();

  // The window is gone, or a request from outside ended the event loop: stop every loop and
  // wait for its thread before the form goes.
  form->close();
  chart.reset();
  binding.reset();
  return 0;
}
