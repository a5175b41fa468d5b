// The Windows half of the termination watch: a console control handler that sets an event.
// For the close, log-off and shutdown events the system ends the process as soon as the handler
// returns, so the handler does not return: the program ends through its close path and its own
// exit status, within the time the system grants.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "platform/termination.h"

namespace platform::termination {

namespace {

// Made once and never closed: a handler still running on the system's thread may set them at
// any time.
HANDLE requested = CreateEventW(nullptr, TRUE, FALSE, nullptr);
HANDLE released = CreateEventW(nullptr, TRUE, FALSE, nullptr);

BOOL WINAPI note_request(DWORD event) {
  SetEvent(requested);
  if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
    Sleep(INFINITE);
  }
  return TRUE;
}

}  // namespace

void install() {
  ResetEvent(requested);
  ResetEvent(released);
  SetConsoleCtrlHandler(note_request, TRUE);
}

bool wait() {
  const HANDLE events[] = {requested, released};
  return WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0;
}

void release() { SetEvent(released); }

void uninstall() { SetConsoleCtrlHandler(note_request, FALSE); }

}  // namespace platform::termination
