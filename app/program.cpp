#include "app/program.h"

#include <QApplication>
#include <exception>
#include <memory>

#include "app/qt_messages.h"
#include "app/start_output.h"
#include "control/myform.h"
#include "control/program_folder.h"
#include "gui/chart_window.h"
#include "gui/ui_binding.h"
#include "gui/window_loader.h"
#include "platform/failure_notice.h"
#include "platform/platform.h"
#include "platform/termination.h"

namespace app {

namespace {

std::filesystem::path files_folder(const char* argv0, const ProgramKind& kind) {
  const auto folder = control::program_folder(argv0);
  return kind.own_files.empty() ? folder : folder / kind.own_files;
}

}  // namespace

int run(int argc, char* argv[], const ProgramKind& kind) {
  StartOutput start_output;
  route_qt_messages();
  // Nothing touches a file before the program folder is known.
  const auto basepath = files_folder(argc > 0 ? argv[0] : nullptr, kind);
  QApplication app(argc, argv);
  // A request from outside to end the program (SIGTERM, a console's close) ends the event loop
  // as closing the window does, and the same close path follows.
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
    platform::show_failure(std::string("zolvane: cannot start: ") + error.what());
    return 1;
  }
  window->setWindowTitle(window->windowTitle() + QString::fromStdString(kind.title_note));
  if (const std::string started = start_output.take(); !started.empty()) {
    form->ui.messbox.append(started);
  }
  // The window is gone, a request from outside ended the event loop, or the session ends (Qt
  // says so here, and on Windows the process is ended as soon as this returns): stop every loop
  // and wait for its thread before anything goes.
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [&form] { form->close(); });
  form->handlers.start();
  window->show();
  app.exec();
  chart.reset();
  binding.reset();
  return 0;
}

}  // namespace app
