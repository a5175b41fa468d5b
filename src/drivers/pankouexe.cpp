/*
 * Clicks a control and confirms a dialog, each call as its own InputRun under the shared input
 * lock.
 */
#include "drivers/pankouexe.h"

#include "drivers/input_run.h"
#include "platform/keyboard.h"

namespace drivers {

void pankouexe::click_jiawei3(form::Form& form, platform::Handle jubin, int x, int y) {
  InputRun run(form, "pankouexe.click_jiawei3");
  if (run.click(jubin, x, y)) run.pause(0.023);
}

void pankouexe::pressenter(form::Form& form, platform::Handle dialog) {
  if (dialog == 0) return;
  InputRun run(form, "pankouexe.pressenter");
  // Posted, so the call returns without waiting for the dialog to act on Enter.
  if (run.activate(dialog) && run.post(dialog, platform::wm_keydown, platform::vk_return, 0)) {
    run.post(dialog, platform::wm_keyup, platform::vk_return, 0);
  }
}

}  // namespace drivers
