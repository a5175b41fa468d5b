/*
 * Reads price and code from the form at the moment of the call and forwards the lot to trade3
 * unchanged.
 */
#include "trading/trade3_fristbi.h"

#include "form/field_value.h"
#include "trading/trade3.h"

namespace trading {

void trade3_fristbi::fristsell(form::Form& form, const std::string& quanshang,
                               long long shuliang) const {
  const double ask1 = form::field_float(form.ui.ask1);
  // A trade3 built without a gate skips the grid-pass test at entry. A lot of 0 or less is refused
  // there.
  trade3().bufenqu_sell(quanshang, form.code.get(), ask1, shuliang, "S", form);
}

void trade3_fristbi::fristbuy(form::Form& form, const std::string& quanshang,
                              long long shuliang) const {
  const double bid1 = form::field_float(form.ui.bid1);
  trade3().bufenqu_buy(quanshang, form.code.get(), bid1, shuliang, "B", form);
}

}  // namespace trading
