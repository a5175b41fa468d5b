#pragma once

#include <cstdint>
#include <functional>

#include "form/form.h"

namespace form {

// Runs `write` under the grid-state lock when the grid generation is still `noted`; false, with
// nothing run, when a fill booking or a change of code or market has moved it since. What was
// computed from older grid state is dropped whole; the next pass computes afresh.
bool write_if_current(Form& form, std::uint64_t noted, const std::function<void()>& write);

}  // namespace form
