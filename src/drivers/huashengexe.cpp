#include "drivers/huashengexe.h"

#include "drivers/input_run.h"
#include "platform/keyboard.h"

namespace drivers {

using platform::Handle;

namespace {

constexpr int kPriceBackspaces = 12;

}  // namespace

void huashengexe::tiancode_huasheng3(form::Form& form, Handle jubin, const std::string& neirong,
                                     int x, int y) {
  if (jubin <= platform::handle_floor_found) {
    form.log("huashengexe.tiancode_huasheng4,句柄为0");
    return;
  }
  InputRun run(form, "huashengexe.tiancode_huasheng3");
  if (!run.bring_to_front(jubin)) return;
  for (int pass = 0; pass < 2; ++pass) {
    if (!run.double_click(jubin, x, y) || !run.post_key(jubin, platform::vk_back, 1)) return;
  }
  if (!run.click(jubin, x, y) || !run.put_on_clipboard(neirong) || !run.in_front(jubin) ||
      !run.global_paste()) {
    return;
  }
  run.pause(0.15);
  if (run.in_front(jubin) && run.press(platform::vk_return)) run.pause(0.1);
}

void huashengexe::buysell_huasheng3(form::Form& form, Handle jubin, const std::string& code,
                                    const InputValue& price, const InputValue& num,
                                    const std::string& fangxiang) {
  if (jubin <= 10000 || !order_values_valid(code, price, num)) {
    form.log("devavozada.buysell_huasheng3,jubin,daima,xianjia,shuliang,执行时不能为空");
    return;
  }
  InputRun run(form, "huashengexe.buysell_huasheng3");
  if (!run.exists(jubin) || !run.activate(jubin) || !run.bring_to_front(jubin)) return;
  const int selector_x = fangxiang == "S" ? 132 : 50;
  if (!run.click(jubin, selector_x, 50)) return;
  run.pause(0.1);

  // The price box keeps the last order's price, and a price of US shares runs to seven
  // characters or more: six Backspaces behind the caret would turn "1233.21" after "1234.56"
  // into "11233.21". The double-click selects what the box holds, so the first Backspace clears
  // it; the others clear a box whose double-click selected only part of it, up to the longest
  // price the box takes.
  if (!run.double_click(jubin, 112, 165) || !run.put_on_clipboard(input_text(price)) ||
      !run.in_front(jubin)) {
    return;
  }
  for (int i = 0; i < kPriceBackspaces; ++i) {
    if (!run.press(platform::vk_back)) return;
  }
  if (!run.global_paste()) return;
  run.pause(0.1);

  // The quantity box keeps what an entry cut off before its Enter typed: a plain click would
  // leave the caret behind it, and one backspace would turn "100" and a pasted "100" into 10100.
  // A double-click selects all of it, so the backspace clears it.
  if (!run.put_on_clipboard(input_text(num)) || !run.double_click(jubin, 112, 196) ||
      !run.in_front(jubin) || !run.press(platform::vk_back) || !run.global_paste()) {
    return;
  }
  run.pause(0.05);

  if (!run.post(jubin, platform::wm_keydown, platform::vk_return, 0) ||
      !run.post(jubin, platform::wm_keyup, platform::vk_return, 0)) {
    return;
  }
  run.pause(0.005);
  pressenter(run, jubin, fangxiang);
}

void huashengexe::tiandan(form::Form& form, Handle jubin, int x, int y, const InputValue& info) {
  paste_at(form, "huashengexe.tiandan", jubin, x, y, 0, info);
}

void huashengexe::tianjijia(form::Form& form, Handle jubin, int x, int y, const InputValue& info) {
  paste_at(form, "huashengexe.tianjijia", jubin, x, y, 6, info);
}

void huashengexe::paste_at(form::Form& form, const std::string& label, Handle jubin, int x, int y,
                           int backspaces, const InputValue& info) {
  InputRun run(form, label);
  if (!run.click(jubin, x, y) || !run.in_front(jubin)) return;
  if (backspaces > 0) {
    for (int i = 0; i < backspaces; ++i) {
      if (!run.press(platform::vk_back)) return;
    }
    run.pause(0.05);
  }
  if (run.put_on_clipboard(input_text(info)) && run.in_front(jubin) && run.global_paste()) {
    run.pause(0.05);
  }
}

void huashengexe::pressenter(InputRun& run, Handle jubin, const std::string& fangxiang) {
  const int presses = fangxiang == "S" ? 2 : 1;
  for (int i = 0; i < presses; ++i) {
    if (!run.in_front(jubin) || !run.press(platform::vk_return)) return;
    run.pause(0.005);
  }
}

}  // namespace drivers
