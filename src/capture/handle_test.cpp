/*
 * Compares a window handle with the bound its caller picked and logs the caller's refusal text on
 * failure.
 */
#include "capture/handle_test.h"

namespace capture {

bool handle_passes(form::Form& form, platform::Handle jubin, HandleTest test,
                   const std::string& refusal) {
  const bool passes =
      test == HandleTest::not_zero ? jubin != 0 : jubin > platform::handle_floor_control;
  if (!passes && !refusal.empty()) form.log(refusal);
  return passes;
}

}  // namespace capture
