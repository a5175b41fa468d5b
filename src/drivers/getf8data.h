#pragma once

#include <string>
#include <vector>

#include "drivers/input_value.h"
#include "form/form.h"
#include "platform/handle.h"

namespace drivers {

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
};

}  // namespace drivers
