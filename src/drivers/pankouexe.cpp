#include "drivers/pankouexe.h"

#include "discovery/findhwnd.h"
#include "drivers/input_run.h"
#include "platform/keyboard.h"

namespace drivers {

void pankouexe::click_jiawei3(form::Form& form, platform::Handle jubin, int x, int y) {
  InputRun run(form, "pankouexe.click_jiawei3");
  if (run.click(jubin, x, y)) run.pause(0.023);
}

void pankouexe::pressenter(form::Form& form) {
  discovery::Findhwnd find;
  const auto dialogs =
      find.class_biaoti_size(form, find.desk_list_jubin(form), "#32770", "", {454, 242});
  if (dialogs.empty()) return;
  InputRun run(form, "pankouexe.pressenter");
  const platform::Handle dialog = dialogs.front();
  if (run.activate(dialog) && run.post(dialog, platform::wm_keydown, platform::vk_return, 0)) {
    run.post(dialog, platform::wm_keyup, platform::vk_return, 0);
  }
}

}  // namespace drivers
