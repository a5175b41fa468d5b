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

// Connects a widget signal to a handler through that boundary, run on the handler thread. The
// handler ignores what the signal carries and reads the widgets itself.
template <typename Signal>
void connect_handler(form::Form& form, HandlerThread& handlers, Signal& signal, std::string label,
                     std::function<void()> handler) {
  signal.connect(
      [&form, &handlers, label = std::move(label), handler = std::move(handler)](auto&&...) {
        handlers.post([&form, label, handler] { run_handler(form, label, handler); });
      });
}

}  // namespace control
