#pragma once

#include <string>

#include "form/form.h"

namespace orders {

// The sweep that clears a code's doubt (form::CodesInDoubt) before its next automatic order.
// From the doubt's time on, it cancels the code's rows in the order list of the market's
// client; when it cancelled any, it reads the list again, which must show none; then, for an
// order whose submission failed, it reads the code's total again and books the order when the
// total shows it filled whole. A list or a total that cannot be read, or a row that stays,
// keeps the doubt with one line, and the next call tries again. Its lines go under the loop
// frame's limit. True when the code is not, or no longer, in doubt.
bool sweep_doubt(form::Form& form, const std::string& code);

}  // namespace orders
