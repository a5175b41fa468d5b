#pragma once

#include <vector>

#include "form/form.h"
#include "platform/handle.h"

namespace account {

// Clicks `point` of a client's holdings refresh button, at most once per 0.5 s per button:
// a reader that would click sooner first waits out the rest on the clock. However fast the
// OCR engine reads, the client is not driven faster than it was ever driven by hand.
void shuaxin_chicang(form::Form& form, platform::Handle button, const std::vector<int>& point);

}  // namespace account
