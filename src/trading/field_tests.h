#pragma once

#include <string>

#include "form/form.h"
#include "form/line_edit.h"

namespace trading {

// The input tests of a trading pass and of the order routing. A text that does not read as the
// number a test needs fails that test like an empty one: nothing is traded on a field that
// cannot be read.
bool positive_number(const form::LineEdit& field);
bool positive_whole_number(const form::LineEdit& field);
bool filled(const form::LineEdit& field);

// The log pauses of the trading steps, on the form's clock.
void log_and_pause(form::Form& form, const std::string& line, double seconds);

}  // namespace trading
