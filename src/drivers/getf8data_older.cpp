// The older order entry and clicks of the A-share client's driver.
#include <optional>

#include "drivers/getf8data.h"
#include "drivers/input_run.h"
#include "platform/keyboard.h"

namespace drivers {

using platform::Handle;

namespace {

// The code, the price and the quantity pasted into one control, 0.03 s after each.
void paste_all(form::Form& form, const char* label, Handle jubin, const std::string& code,
               const InputValue& price, const InputValue& num) {
  // The quantity is checked before the run starts, so one that is not whole stops the entry before
  // even the code is pasted.
  const std::optional<long long> whole = input_quantity(num);
  if (!whole) {
    form.log(std::string(label) + ",数量不是整数:" + input_text(num));
    return;
  }
  InputRun run(form, label);
  // The order of this list is the order of pasting, and the quantity is written from the whole
  // number rather than from num's own text.
  for (const std::string& text : {code, input_text(price), input_text(InputValue(*whole))}) {
    // A failed step ends the entry here; what was pasted before it is not taken back.
    if (!run.put_on_clipboard(text) || !run.send(jubin, platform::wm_paste, 0, 0)) return;
    run.pause(0.03);
  }
}

OrderRecordFields order_record(form::Form& form, const OlderTick& tick, const char* caozuo,
                               const InputValue& shuliang) {
  const platform::LocalTime t = form.platform.clock().local_time();
  // Seconds since local midnight: 09:30:15 gives 32400 + 1800 + 15 = 34215.
  return {{"委托时间", std::to_string(t.hour * 3600 + t.minute * 60 + t.second)},
          {"证券代码", tick.code},
          {"操作", caozuo},
          {"委托数量", input_text(shuliang)},
          {"委托价格", input_text(tick.basexianjia)}};
}

void click_selector(form::Form& form, const char* label, Handle jubin, int x) {
  // A control already in front gets no click, so its selector stays as it is.
  if (form.platform.windows().foreground_window() == jubin) return;
  InputRun run(form, label);
  // The click is tried only once the switch to the front has succeeded, and the pause follows only
  // a click that went through.
  if (run.switch_to_front(jubin) && run.click(jubin, x, 50)) run.pause(0.07);
}

}  // namespace

void GetF8data::dijiao_buy(form::Form& form, Handle jubin, const std::string& code,
                           const InputValue& price, const InputValue& num) {
  paste_all(form, "GetF8data.dijiao_buy", jubin, code, price, num);
}

void GetF8data::dijiao_sell(form::Form& form, Handle jubin, const std::string& code,
                            const InputValue& price, const InputValue& num) {
  paste_all(form, "GetF8data.dijiao_sell", jubin, code, price, num);
}

OrderRecordFields GetF8data::buy(form::Form& form, Handle jubin, const OlderTick& tick) {
  // A buy pastes tick.price, while its record carries basexianjia.
  dijiao_buy(form, jubin, tick.code, tick.price, tick.exebuynum);
  return order_record(form, tick, "买入", tick.exebuynum);
}

OrderRecordFields GetF8data::sell(form::Form& form, Handle jubin, const OlderTick& tick) {
  // A sell pastes basexianjia, the same price its record shows.
  dijiao_sell(form, jubin, tick.code, tick.basexianjia, tick.exesellnum);
  return order_record(form, tick, "卖出", tick.exesellnum);
}

void GetF8data::click_sellchu(form::Form& form, Handle jubin) {
  click_selector(form, "GetF8data.click_sellchu", jubin, 132);
}

void GetF8data::click_buyru(form::Form& form, Handle jubin) {
  click_selector(form, "GetF8data.click_buyru", jubin, 50);
}

void GetF8data::yichengjiao_tips(form::Form& form, const std::vector<Handle>& dialogs) {
  // Several dialogs are left alone just like none, so no choice between them is made here.
  if (dialogs.size() != 1) return;
  const Handle dialog = dialogs.front();
  InputRun run(form, "GetF8data.yichengjiao_tips");
  // Mouse messages carry x in the low 16 bits and y in the high ones: 216 * 65536 + 231 =
  // 14156007.
  const platform::LParam button = platform::make_long(231, 216);
  // The chain keeps the press before the release and the click before Enter; the first step that
  // fails skips the rest, the pause included.
  if (run.switch_to_front(dialog) &&
      run.post(dialog, platform::wm_lbuttondown, platform::mk_lbutton, button) &&
      run.post(dialog, platform::wm_lbuttonup, platform::mk_lbutton, button) &&
      run.post(dialog, platform::wm_keydown, platform::vk_return, 0) &&
      run.post(dialog, platform::wm_keyup, platform::vk_return, 0)) {
    run.pause(0.005);
  }
}

}  // namespace drivers
