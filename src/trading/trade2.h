#pragma once

#include <string>

#include "form/form.h"
#include "form/grid_pass_result.h"
#include "trading/entry_gate.h"

namespace trading {

// Position limits and grid triggers of one trading pass, decided on one published grid pass:
// its direction, distances, lots, base price, best ask and bid and code belong together. Holds
// the net position moved by the level's lot within the short and long limits (`kongnum`,
// `duonum`) in every mode; in mode "幅度" a sell goes to the sizing when the ask's distance
// reaches the sell level and the base price is at or below the best bid, a buy when the bid's
// distance reaches the buy level and the base price is at or above the best ask. After handing
// a sell on it may drop the front of the rebound lot list, after a buy that of the pullback
// list. An order goes on to the sizing with the pass's entry gate, which has the last word
// right before the entry. Keeps no state; create one for each pass.
class trade2 {
 public:
  explicit trade2(const EntryGate* gate = nullptr) : gate_(gate) {}

  // The entry of a trading pass. An empty limit, or a short limit of "-" alone, decides
  // nothing. A limit or net position that is no whole number throws base::ValueError naming
  // the field. A pass whose sell side left an order pending does not go on to the buy side.
  void duokong_panduan(form::Form& form, const std::string& quanshang,
                       const form::GridPassResult& pass) const;
  void selljuli_panduan(form::Form& form, const std::string& quanshang,
                        const form::GridPassResult& pass) const;
  void buyjuli_panduan(form::Form& form, const std::string& quanshang,
                       const form::GridPassResult& pass) const;
  void fanlouti_sell_chouma(form::Form& form, const std::string& quanshang,
                            const form::GridPassResult& pass) const;
  void fanlouti_buy_chouma(form::Form& form, const std::string& quanshang,
                           const form::GridPassResult& pass) const;

 private:
  const EntryGate* gate_;
};

}  // namespace trading
