/*
 * Calls a handler and turns an exception it throws into one log line, so the caller carries on.
 */
#include "control/handler_boundary.h"

#include <exception>

namespace control {

void run_handler(form::Form& form, const std::string& label, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    form.log(label + "," + e.what());
  } catch (...) {
    form.log(label + ",unknown error");
  }
}

}  // namespace control
