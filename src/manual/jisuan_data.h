#pragma once

#include <string>

#include "form/form.h"

namespace manual {

// The arithmetic of the calculators and step buttons. Keeps no state.
class jisuan_data {
 public:
  // yanjia moved by baifenbi percent: yanjia * baifenbi / 100 + yanjia, rounded by the code's
  // price decimals.
  double baifenbi_result(form::Form& form, double yanjia, double baifenbi) const;
  // (houjia - yanjia) / yanjia to 4 decimals; 0.0 with one log line when yanjia is 0.
  double houjia_jian_yanjia(form::Form& form, double yanjia, double houjia) const;
  // The price one step up ("S") or down (anything else): 0.001 at 3 decimals for a code
  // beginning with "1" or "5"; otherwise the step of the base price's tier in jijia_txt, at 2
  // decimals.
  double zizeng(form::Form& form, double zidinjia, const std::string& buyissell) const;
};

}  // namespace manual
