#pragma once

#include <string>

#include "form/form.h"
#include "trading/entry_gate.h"

namespace trading {

// Order sizing: limits the lot a grid level calls for to what the account allows, then hands
// one order to the routing, or writes one line and pauses instead. A buy needs at least 100
// affordable shares and is cut down to them; an A-share buy to whole 100s of them (306.3
// affordable gives 300), an HK/US buy to whole shares (306); a sell is cut down to the sellable
// shares, and a cut-down sell needs at least 100 of them. For "港股" and "美股" the long limit
// `duonum` stands for the buying power and the short limit `kongnum` (its absolute value) for the
// sellable shares. A price not above 0 sizes nothing, silently. An order goes on with the entry
// gate it was given (none: entered as sized). Keeps no state; create one for each call.
class trade3 {
 public:
  explicit trade3(const EntryGate* gate = nullptr) : gate_(gate) {}

  void bufenqu_buy(const std::string& quanshang, const std::string& daima, double jiage,
                   long long chouma, const std::string& fangxiang, form::Form& form) const;
  void bufenqu_sell(const std::string& quanshang, const std::string& daima, double jiage,
                    long long chouma, const std::string& fangxiang, form::Form& form) const;

 private:
  const EntryGate* gate_;
};

}  // namespace trading
