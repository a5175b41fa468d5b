#pragma once

#include <string>

#include "form/form.h"
#include "platform/handle.h"

namespace capture {

// How a reading tests the window handle it is given, before anything is captured. The two
// places test differently on purpose: the OCR reader refuses only 0, "not found", and leaves
// every other value to the capture, which refuses what no client window can be; the entry point
// that the locators and account readings call refuses every handle up to the control floor, so
// that a handle the discovery never found costs no capture at all.
enum class HandleTest {
  not_zero,      // the OCR reader's test
  above_control  // the entry point's test: above the control floor
};

// True when `jubin` passes `test`; otherwise appends `refusal` to the log, unless it is empty.
bool handle_passes(form::Form& form, platform::Handle jubin, HandleTest test,
                   const std::string& refusal = "");

}  // namespace capture
