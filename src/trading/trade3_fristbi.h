#pragma once

#include <string>

#include "form/form.h"

namespace trading {

// The hand-offs of the opening-gap first trade to the order sizing: a sell sized at the best
// ask, a buy at the best bid, for the form's code. Keeps no state; create one for each call.
class trade3_fristbi {
 public:
  void fristsell(form::Form& form, const std::string& quanshang, long long shuliang) const;
  void fristbuy(form::Form& form, const std::string& quanshang, long long shuliang) const;
};

}  // namespace trading
