#pragma once

#include <string>

#include "form/form.h"
#include "form/grid_pass_result.h"

namespace trading {

// The last word on an automatic order, said right before its entry while the caller holds the
// client input. Between the decision and the entry the sizing reads the account and may wait
// for input another thread holds; meanwhile the price loop may have stopped, the selection
// moved or a fill been booked. The decision counts only if the grid pass it was made on is
// still current then; it is recorded in the decision log only when it counts.
class EntryGate {
 public:
  EntryGate(form::Form& form, const form::GridPassResult& pass) : form_(form), pass_(pass) {}

  // Whether the order of that direction may be entered now. Otherwise one line (at most once
  // per 10 s): "trade4.trade_buysell,窗口<w> 现价已停止或不是最新,不下单".
  bool admits(const std::string& fangxiang) const;

 private:
  form::Form& form_;
  const form::GridPassResult& pass_;
};

}  // namespace trading
