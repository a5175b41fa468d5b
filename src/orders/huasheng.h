#pragma once

#include <string>

#include "form/form.h"

namespace orders {

// The parameters of a grid conditional order, in the order the fields are filled.
struct GridOrder {
  std::string daima;
  double jijia = 0.0;
  double xiaxian = 0.0;
  double shangxian = 0.0;
  double zhangfu = 0.0;
  double diefu = 0.0;
  long long shuliang = 0;
};

// A grid conditional order in the HK/US client, for the fixed ticker "IQ". Nothing submits or
// confirms it: the fields are filled for the user to check and send. Keeps no state.
class huasheng {
 public:
  // From the window's fields: the base price, limits 10 % below and above it (to 2 decimals),
  // the rise and fall amplitudes and the quantity. Throws base::ValueError naming a field text
  // that is no number (the quantity: no whole number).
  GridOrder dir(form::Form& form);
  // Finds the client's trade panel (untitled, 1220 x 340), its "条件单" window (490 x 458, in
  // the same list of windows, taken before the trade panel is clicked) and its grid panel
  // (untitled, 136 x 168, in a new list), clicking each in turn, then fills the conditional
  // order's fields. A window not found ends it silently; clicks made stay made.
  void wangge_click(form::Form& form);
};

}  // namespace orders
