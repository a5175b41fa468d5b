/*
 * One function checks the box and records the refusal; the other reuses it, then stops trading.
 */
#include "form/test_mode.h"

namespace form {

bool test_mode_refuses(Form& form) {
  if (!form.ui.zonggutest_cb.isChecked()) return false;
  form.record(kTestModeRefusal);
  return true;
}

bool test_mode_stops_trading(Form& form) {
  if (!test_mode_refuses(form)) return false;
  form.stop_trading();
  return true;
}

}  // namespace form
