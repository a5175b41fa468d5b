#pragma once

#include <functional>
#include <string>

#include "control/handler_thread.h"
#include "form/form.h"

namespace control {

// Runs one handler of the window. An error the handler does not test for ends it there with
// one log line "<label>,<what failed>"; what it did before stays done and the window stays
// open. Nothing escapes into the widget toolkit.
void run_handler(form::Form& form, const std::string& label, const std::function<void()>& handler);

// Connects a widget signal to a handler through that boundary, run on the handler thread.
// `at_click` runs at once on the clicking thread and makes the handler: a button whose click
// means what the button showed when it was clicked reads its text there, not when the handler
// gets its turn behind a long action.
template <typename Signal>
void connect_click(form::Form& form, HandlerThread& handlers, Signal& signal, std::string label,
                   std::function<std::function<void()>()> at_click) {
  signal.connect(
      [&form, &handlers, label = std::move(label), at_click = std::move(at_click)](auto&&...) {
        handlers.post([&form, label, handler = at_click()] { run_handler(form, label, handler); });
      });
}

// The same for a handler that ignores what the signal carries and reads the widgets itself
// when it runs.
template <typename Signal>
void connect_handler(form::Form& form, HandlerThread& handlers, Signal& signal, std::string label,
                     std::function<void()> handler) {
  connect_click(form, handlers, signal, std::move(label),
                [handler = std::move(handler)] { return handler; });
}

}  // namespace control
