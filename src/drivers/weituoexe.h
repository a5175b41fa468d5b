#pragma once

#include <string>
#include <vector>

#include "form/form.h"
#include "platform/handle.h"

namespace drivers {

// Clicks on the A-share client's order-list panel: the orders and fills tabs, a row of a list
// (also of the HK/US client's order panel) and the cancel buttons.
class weituoexe {
 public:
  // Clicks the orders tab "委托" (the form's weituo_btn, above 0).
  void weituobtn(form::Form& form);
  // Clicks the fills tab "成交" (the form's chengjiao_btn, above 10000).
  void weituochengjiao(form::Form& form);
  // Clicks the row whose rectangle [x1, y1, x2, y2] is `codepoint` at its top-left corner
  // moved by the first two numbers of `pianyipoint`: a double-click for "A股", a click for
  // "港股" and "美股", nothing for another market.
  void clickweituocode_chedan3(form::Form& form, const std::string& quanshang,
                               platform::Handle jubin, const std::vector<int>& codepoint,
                               const std::vector<int>& pianyipoint);
  // Clicks the orders tab, then the cancel button of `fangxiang` ("quanche", "B" or "S").
  void weituokuang_chedan_btn4(form::Form& form, platform::Handle weituo_btn,
                               platform::Handle chedan_jubin, const std::string& fangxiang);

 private:
  void click_tab(form::Form& form, const std::string& label, platform::Handle tab,
                 platform::Handle threshold, const std::string& refusal);
};

}  // namespace drivers
