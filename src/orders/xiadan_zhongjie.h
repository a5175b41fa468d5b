#pragma once

#include <string>

#include "form/form.h"
#include "platform/handle.h"

namespace orders {

// Order placement's entry layer: one operation for each client and direction, each adding what
// differs by client (for the A-share client the window number and the boxes of the direction,
// read from the form at each call) and handing on to the entry and its submission check; and
// the code operations, which the position query calls to type the stock code into the client
// of the market. Decides nothing and logs nothing itself.
class xiadan_zhongjie {
 public:
  // The A-share client's order panel of the window number: buys through the boxes edit1 and
  // edit2, sells through edit3 and edit4.
  void buy_vizezaz(form::Form& form, const std::string& daima, double xianjia, long long shuliang,
                   const std::string& fangxiang);
  void sell_vizezaz(form::Form& form, const std::string& daima, double xianjia, long long shuliang,
                    const std::string& fangxiang);
  // The HK/US client's trade panel.
  void buy_huasheng(form::Form& form, const std::string& daima, double xianjia, long long shuliang,
                    const std::string& fangxiang);
  void sell_huasheng(form::Form& form, const std::string& daima, double xianjia, long long shuliang,
                     const std::string& fangxiang);

  // Into the A-share client's code box (the form's codejubin).
  void tiancode_vizezaz(form::Form& form, platform::Handle codejubin, const std::string& code);
  // Into the HK/US client's trade panel (the form's trade_huasheng) at the code field
  // (112, 82).
  void tiancode_huasheng(form::Form& form, platform::Handle jubin, const std::string& neirong,
                         int x, int y);
};

}  // namespace orders
