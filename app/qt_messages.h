#pragma once

namespace app {

// From now on Qt's messages are written to standard error as the program's own lines are, so
// that a start keeps them for the log. (A Qt that finds no platform plugin, and so cannot open
// any window, shows its message in a message box of its own on Windows before it ends.)
void route_qt_messages();

}  // namespace app
