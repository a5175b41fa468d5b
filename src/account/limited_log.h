#pragma once

#include <string>

#include "form/form.h"

namespace account {

// Appends the line to the log unless the same line was appended in the last 10 s (on the
// clock), so a worker that meets the same bad field on every pass does not flood the log.
void log_limited(form::Form& form, const std::string& line);

}  // namespace account
