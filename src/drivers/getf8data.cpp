#include "drivers/getf8data.h"

#include <iostream>
#include <mutex>

#include "base/text.h"
#include "drivers/input_run.h"
#include "platform/keyboard.h"

namespace drivers {

using platform::Handle;

namespace {

// The refusals of the two clicks go to the program's standard output, one line each.
void print_refusal(const std::string& line) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::cout << line << std::endl;
}

bool refresh_refused(Handle shuxin_jubin, const std::vector<int>& shuaxinbtn_point) {
  if (shuaxinbtn_point.size() >= 2 && shuxin_jubin > platform::handle_floor_found) return false;
  print_refusal("下单窗口刷新btn 坐标为空");
  return true;
}

// One clearing pass on a box: activate `activated`, double-click the box at (x, y), post
// `backspaces` Backspace key-downs and one key-up to it, pause.
bool clear_pass(InputRun& run, Handle activated, Handle box, int x, int y, int backspaces,
                double pause) {
  if (!run.activate(activated) || !run.double_click(box, x, y) ||
      !run.post_key(box, platform::vk_back, backspaces)) {
    return false;
  }
  run.pause(pause);
  return true;
}

// Activates `activated`, puts the text on the clipboard, pastes it into the box, pauses.
bool paste_step(InputRun& run, Handle activated, Handle box, const std::string& text,
                double pause) {
  if (!run.activate(activated) || !run.put_on_clipboard(text) ||
      !run.send(box, platform::wm_paste, 0, 0)) {
    return false;
  }
  run.pause(pause);
  return true;
}

}  // namespace

bool GetF8data::buysell_accepted(form::Form& form, const std::string& chuangkou, Handle jiage_jubin,
                                 const std::string& code, const InputValue& price,
                                 const InputValue& num) {
  // Only the price box is tested: the lookup finds the four boxes of a panel together, and a run
  // that meets a quantity box that does not answer stops there with its own line, before the
  // order key.
  if (jiage_jubin > platform::handle_floor_control && order_values_valid(code, price, num)) {
    return true;
  }
  form.log("GetF8data.trade_buysell,jubin,daima,xianjia,shuliang,窗口" + chuangkou +
           " 执行时jubin不能为空");
  return false;
}

void GetF8data::buysell_vizezaz3(form::Form& form, const std::string& chuangkou, Handle jiage_jubin,
                                 Handle num_jubin, const std::string& code, const InputValue& price,
                                 const InputValue& num, const std::string& fangxiang) {
  if (!buysell_accepted(form, chuangkou, jiage_jubin, code, price, num)) return;
  InputRun run(form, "GetF8data.buysell_vizezaz3");
  const Handle p = jiage_jubin, q = num_jubin;
  const bool boxes_filled =
      clear_pass(run, p, p, 90, 17, 6, 0.03) && clear_pass(run, q, p, 90, 17, 6, 0.05) &&
      paste_step(run, q, p, input_text(price), 0.23) && clear_pass(run, q, q, 90, 17, 5, 0.03) &&
      clear_pass(run, q, q, 90, 17, 5, 0.05) && paste_step(run, q, q, input_text(num), 0.25);
  if (!boxes_filled || (fangxiang != "B" && fangxiang != "S")) return;
  const int key = fangxiang == "B" ? platform::vk_buy : platform::vk_sell;
  if (run.activate(q) && run.post_key(q, key, 1)) run.pause(0.1);
}

void GetF8data::tiancode_vizezaz3(form::Form& form, Handle codejubin, const std::string& code) {
  if (base::text_length(code) < 2 || codejubin <= 10000) {
    form.log("GetF8data.tiancode3,代码不能为空或句柄不能为空");
    return;
  }
  InputRun run(form, "GetF8data.tiancode_vizezaz3");
  const Handle c = codejubin;
  // The box is activated once; the second pass repeats the double-click and the keys.
  if (!run.activate(c) || !run.double_click(c, 50, 12) || !run.post_key(c, platform::vk_back, 6)) {
    return;
  }
  run.pause(0.03);
  if (!run.double_click(c, 50, 12) || !run.post_key(c, platform::vk_back, 6)) return;
  run.pause(0.03);
  if (run.put_on_clipboard(code) && run.send(c, platform::wm_paste, 0, 0)) run.pause(0.2);
}

void GetF8data::shuaxin(form::Form& form, Handle shuxin_jubin,
                        const std::vector<int>& shuaxinbtn_point) {
  if (refresh_refused(shuxin_jubin, shuaxinbtn_point)) return;
  InputRun(form, "GetF8data.shuaxin").click(shuxin_jubin, shuaxinbtn_point[0], shuaxinbtn_point[1]);
}

void GetF8data::shuaxin_chicang(form::Form& form, Handle shuxin_jubin,
                                const std::vector<int>& shuaxinbtn_point) {
  if (refresh_refused(shuxin_jubin, shuaxinbtn_point)) return;
  auto& clock = form.platform.clock();
  for (;;) {
    // The wait is on the clock and short, so a loop that is stopped meanwhile sees its flag at
    // its next check.
    if (const double wait = form.refresh_clicks.wait_left(shuxin_jubin, clock.now()); wait > 0) {
      clock.sleep(wait);
    }
    InputRun run(form, "GetF8data.shuaxin");
    // Another reader may have clicked while this one waited for its turn.
    if (form.refresh_clicks.wait_left(shuxin_jubin, clock.now()) > 0) continue;
    run.click(shuxin_jubin, shuaxinbtn_point[0], shuaxinbtn_point[1]);
    form.refresh_clicks.clicked(shuxin_jubin, clock.now());
    return;
  }
}

void GetF8data::tongyong_click(form::Form& form, Handle pankou_jubin,
                               const std::vector<int>& click_bid1_point) {
  if (click_bid1_point.size() < 2) {
    print_refusal("盘口买一价坐标为空");
    return;
  }
  if (pankou_jubin <= platform::handle_floor_control) {
    print_refusal("盘口句柄为空");
    return;
  }
  InputRun(form, "GetF8data.tongyong_click")
      .click(pankou_jubin, click_bid1_point[0], click_bid1_point[1]);
}

}  // namespace drivers
