#pragma once

#include <QApplication>
#include <QCoreApplication>

namespace gui_test {

// The one application object of the test program, on the offscreen platform unless the caller
// chose another.
inline QApplication& qt_app() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "test_gui";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

// Runs what is queued for the GUI thread, as the event loop would between two user actions.
inline void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace gui_test
