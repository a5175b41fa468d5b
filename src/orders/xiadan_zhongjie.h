#pragma once

#include <string>

#include "form/form.h"
#include "platform/handle.h"

namespace orders {

// Order placement's entry layer; here its code operations, which the position query calls to
// type the stock code into the client of the market.
class xiadan_zhongjie {
 public:
  // Into the A-share client's code box (the form's codejubin).
  void tiancode_vizezaz(form::Form& form, platform::Handle codejubin, const std::string& code);
  // Into the HK/US client's trade panel (the form's trade_huasheng) at the code field
  // (112, 82).
  void tiancode_huasheng(form::Form& form, platform::Handle jubin, const std::string& neirong,
                         int x, int y);
};

}  // namespace orders
