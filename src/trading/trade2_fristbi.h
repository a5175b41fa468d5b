#pragma once

#include <string>

#include "form/form.h"

namespace trading {

// The opening-gap first trade: one sell of the gap-up lot when the ask stands far enough above
// the base price (mode "幅度") or at or above a set price (mode "价格"), one buy of the gap-down
// lot when the bid stands far enough below it or at or below a set price, each only while the
// net position moved by the current level's lot stays within the limits. Its orders are sized
// like any other. Every field is read at its use from the window; one that does not hold the
// number it is read as throws base::ValueError naming it. Keeps no state; create one for each
// call.
class trade2_fristbi {
 public:
  // The limit gate: runs the sell decision, then the buy decision, of the current mode.
  void duokong_panduan(form::Form& form, const std::string& quanshang) const;
  void sell_fudu(form::Form& form, const std::string& quanshang) const;
  void buy_fudu(form::Form& form, const std::string& quanshang) const;
  void sell_jiage(form::Form& form, const std::string& quanshang) const;
  void buy_jiage(form::Form& form, const std::string& quanshang) const;
};

}  // namespace trading
