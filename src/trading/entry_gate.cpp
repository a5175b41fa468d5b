/*
 * Repeats the trade1::current test at the moment of entry and records the decision only when it
 * holds.
 */
#include "trading/entry_gate.h"

#include "form/tick.h"
#include "trading/decision_log.h"
#include "trading/trade1.h"

namespace trading {

bool EntryGate::admits(const std::string& fangxiang) const {
  if (!trade1::current(form_, pass_)) {
    form_.loops.log_limited("trade4.trade_buysell,窗口" + pass_.context.chuangkou +
                            " 现价已停止或不是最新,不下单");
    return false;
  }
  // The clock is the one the freshness test reads, so decided_at less quote_time is the quote's
  // age.
  DecisionLog::record({pass_.context.code, fangxiang, form_.platform.clock().now(), pass_.time,
                       form::Tick::xianjia_kaiguan});
  return true;
}

}  // namespace trading
