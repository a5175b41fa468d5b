/*
 * Clicks tabs, list rows and cancel buttons of the trading client's order panel. Each method tests
 * its handles and coordinates first, and a refusal there writes its line and returns before an
 * InputRun exists, so it never waits for the input lock. After that the run's own failure flag
 * decides whether the later clicks happen.
 */
#include "drivers/weituoexe.h"

#include "drivers/input_run.h"
#include "form/market.h"

namespace drivers {

using platform::Handle;

void weituoexe::click_tab(form::Form& form, const std::string& label, Handle tab, Handle threshold,
                          const std::string& refusal) {
  // The threshold itself is refused too: a handle must be strictly above it.
  if (tab <= threshold) {
    form.log(refusal);
    return;
  }
  InputRun run(form, label);
  if (run.click(tab, 47, 21)) run.pause(0.023);
}

void weituoexe::weituobtn(form::Form& form) {
  click_tab(form, "weituoexe.weituobtn", form.weituo_btn.load(), platform::handle_floor_found,
            "weituoexe.weituobtn:委托框句柄为空");
}

void weituoexe::weituochengjiao(form::Form& form) {
  click_tab(form, "weituoexe.weituochengjiao", form.chengjiao_btn.load(),
            platform::handle_floor_control, "委托框句柄为空");
}

void weituoexe::clickweituocode_chedan3(form::Form& form, const std::string& quanshang,
                                        Handle jubin, const std::vector<int>& codepoint,
                                        const std::vector<int>& pianyipoint) {
  if (jubin <= platform::handle_floor_found) {
    form.log("GetF8data.clickweituocode_chedan3,委托整个框句柄为空");
    return;
  }
  // An offset without its y part would click an unintended point: it is refused like a
  // missing one.
  if (codepoint.size() != 4 || pianyipoint.size() < 2) {
    form.log("weituoexe.clickweituocode_chedan3,  华盛待成交 代码坐标找不到");
    return;
  }
  // With codepoint {10, 200, 300, 220} and pianyipoint {5, 8} the click lands at (15, 208); the
  // row's right and bottom edges are not used.
  const int x = codepoint[0] + pianyipoint[0];
  const int y = codepoint[1] + pianyipoint[1];
  const bool single_click = form::served_by_huasheng(quanshang);
  // A market served by neither client ends here silently, before the lock is taken or the window
  // activated.
  if (!single_click && !form::served_by_vizezaz(quanshang)) return;
  InputRun run(form, "weituoexe.clickweituocode_chedan3");
  if (!run.activate(jubin)) return;
  if (single_click) {
    run.click(jubin, x, y);
  } else {
    run.double_click(jubin, x, y);
  }
}

void weituoexe::weituokuang_chedan_btn4(form::Form& form, Handle weituo_btn, Handle chedan_jubin,
                                        const std::string& fangxiang) {
  if (weituo_btn <= platform::handle_floor_found ||
      chedan_jubin <= platform::handle_floor_control) {
    form.log("GetF8data.weituokuang_chedan_btn4,撤单btn句柄为空");
    return;
  }
  InputRun run(form, "weituoexe.weituokuang_chedan_btn4");
  if (!run.activate(weituo_btn) || !run.click(weituo_btn, 47, 21)) return;
  run.pause(0.05);
  // Tested only after the tab click, so an unknown direction still switches to the orders tab but
  // cancels nothing.
  if (fangxiang != "quanche" && fangxiang != "B" && fangxiang != "S") return;
  if (!run.activate(chedan_jubin)) return;
  if (fangxiang != "S") run.pause(0.05);
  // The point is the same for all three directions: the handle the caller passes, not fangxiang,
  // decides which button is pressed.
  run.click(chedan_jubin, 41, 13);
}

}  // namespace drivers
