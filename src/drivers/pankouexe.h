#pragma once

#include "form/form.h"
#include "platform/handle.h"

namespace drivers {

// Clicks on the A-share client's order-book panel, and Enter in its confirmation dialog.
class pankouexe {
 public:
  // A click at (x, y) of the control, then 0.023 s. The caller tests the handle.
  void click_jiawei3(form::Form& form, platform::Handle jubin, int x, int y);
  // Enter in the client's confirmation dialog; nothing when the caller found none (0).
  void pressenter(form::Form& form, platform::Handle dialog);
};

}  // namespace drivers
