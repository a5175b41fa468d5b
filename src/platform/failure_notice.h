#pragma once

#include <string>

namespace platform {

// Tells the user at the screen why the program cannot go on: on standard error, and on Windows,
// where a program with a window has no console, in a message box too, which waits until the
// user dismisses it.
void show_failure(const std::string& why);

}  // namespace platform
