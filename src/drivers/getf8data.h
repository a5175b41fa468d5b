#pragma once

#include <string>
#include <utility>
#include <vector>

#include "drivers/input_value.h"
#include "form/form.h"
#include "platform/handle.h"

namespace drivers {

// The record the older entry takes its values from.
struct OlderTick {
  std::string code;
  InputValue price;        // the buy price
  InputValue basexianjia;  // the sell price, and the price of every order record
  InputValue exebuynum;
  InputValue exesellnum;
};

// The older entry's order record: its fields, keys and texts, in order.
using OrderRecordFields = std::vector<std::pair<std::string, std::string>>;

// The A-share client's input driver: everything goes by window messages to the client's
// controls and by the clipboard.
class GetF8data {
 public:
  // Types the price into the price box and the quantity into the quantity box of one order
  // panel, each box cleared first, then sends the order key for "B" (66) or "S" (83) to the
  // quantity box; another direction fills the boxes and sends no key.
  // Whether buysell_vizezaz3 would enter these values: a price box above 10000, a code, a price
  // and a quantity above 0. A refusal writes the entry's refusal line. A caller that acts
  // before the entry (a manual order's cancels) asks first.
  bool buysell_accepted(form::Form& form, const std::string& chuangkou,
                        platform::Handle jiage_jubin, const std::string& code,
                        const InputValue& price, const InputValue& num);
  void buysell_vizezaz3(form::Form& form, const std::string& chuangkou,
                        platform::Handle jiage_jubin, platform::Handle num_jubin,
                        const std::string& code, const InputValue& price, const InputValue& num,
                        const std::string& fangxiang);
  // Types the stock code into an order panel's code box.
  void tiancode_vizezaz3(form::Form& form, platform::Handle codejubin, const std::string& code);
  // Clicks [x, y] of a control whose handle is above 0 (a panel's refresh point).
  void shuaxin(form::Form& form, platform::Handle shuxin_jubin,
               const std::vector<int>& shuaxinbtn_point);
  // As shuaxin, for a holdings list's refresh button: at the earliest 0.5 s after the last
  // click on it, a sooner call first waiting out the rest, so however fast the readings after
  // it are, the client is not driven faster than by hand.
  void shuaxin_chicang(form::Form& form, platform::Handle shuxin_jubin,
                       const std::vector<int>& shuaxinbtn_point);
  // Clicks [x, y] of a control whose handle is above 10000.
  void tongyong_click(form::Form& form, platform::Handle pankou_jubin,
                      const std::vector<int>& click_bid1_point);

  // The older entry and clicks, which nothing in the program calls. dijiao_buy and dijiao_sell
  // paste the code, the price and the quantity (a whole number) one after the other into the
  // one control, 0.03 s after each; buy and sell do so with a record's values and give the
  // order record, timed by the local time of day in seconds.
  void dijiao_buy(form::Form& form, platform::Handle jubin, const std::string& code,
                  const InputValue& price, const InputValue& num);
  void dijiao_sell(form::Form& form, platform::Handle jubin, const std::string& code,
                   const InputValue& price, const InputValue& num);
  OrderRecordFields buy(form::Form& form, platform::Handle jubin, const OlderTick& tick);
  OrderRecordFields sell(form::Form& form, platform::Handle jubin, const OlderTick& tick);
  // Unless the control is in front already: brings it there and clicks the sell selector
  // (132, 50), or the buy selector (50, 50), then 0.07 s.
  void click_sellchu(form::Form& form, platform::Handle jubin);
  void click_buyru(form::Form& form, platform::Handle jubin);
  // When exactly one fill-tip dialog is up: brings it to the front, clicks its button (231, 216)
  // and presses Enter in it, then 0.005 s.
  void yichengjiao_tips(form::Form& form, const std::vector<platform::Handle>& dialogs);
};

}  // namespace drivers
