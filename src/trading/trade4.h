#pragma once

#include <string>

#include "form/form.h"
#include "trading/entry_gate.h"

namespace trading {

// The last step of an automatic order: re-checks the quote fields and the quantity field, picks
// the price (the one given, or the direction's offset price while `yifen` is ticked) and has the
// order entered, checked and published by the client that serves the market. Returns when the
// submission check has ended. While the code is watched for a failed order's late listing, its
// rows are swept first, the client input held (a list not read enters nothing). With an entry
// gate, the gate is asked right before the entry,
// the client input held from then until the check has ended, and refuses an order decided on
// a pass that is no longer current. Keeps no state; create one for each call.
class trade4 {
 public:
  explicit trade4(const EntryGate* gate = nullptr) : gate_(gate) {}

  // `daima` is the code the order was decided for. When the form has moved to another code
  // since, nothing is entered (one line): an order is never sent for a stock it was not
  // decided on. A price not above 0 (an offset price never computed) enters nothing, silently.
  void trade_buysell(form::Form& form, const std::string& quanshang, const std::string& daima,
                     long long num, double jiage, const std::string& fangxiang) const;

 private:
  const EntryGate* gate_;
};

}  // namespace trading
