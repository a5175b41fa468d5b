#include "orders/doubt_sweep.h"

#include "account/query_zhongjie.h"
#include "base/number_text.h"
#include "form/limited_lines.h"
#include "form/market.h"
#include "form/tick.h"
#include "orders/after_cancel.h"
#include "orders/chedan_data2.h"
#include "orders/order_record.h"

namespace orders {

bool sweep_doubt(form::Form& form, const std::string& code) {
  const auto doubt = form::Tick::in_doubt.of(code);
  if (!doubt) return true;
  auto& clock = form.platform.clock();
  if (clock.now() < doubt->sweep_from) return false;

  const form::LimitedLines limited;
  const std::string market = form.quanshang.get();
  const platform::Handle list =
      form::served_by_huasheng(market) ? form.order_huasheng.load() : form.weituo_biaoge.load();
  const std::string head = "orders.sweep_doubt,窗口" + form::Tick::chuangkou.get() + " " + code;
  const auto cancelled = chedan_data2().cancel_rows(form, list, code, market);
  if (!cancelled) {
    form.log(head + "委托列表读不出,暂不自动下单");
    return false;
  }
  if (*cancelled > 0) {
    form.log(head + "撤销未跟踪的委托" + base::int_text(static_cast<long long>(*cancelled)) + "笔");
    clock.sleep(kCancelTakes);
    const auto standing = chedan_data2().standing_rows(form, list, code, market);
    if (standing != std::size_t{0}) {
      form.log(head + (standing ? "撤单后委托还在" : "委托列表读不出") + ",暂不自动下单");
      return false;
    }
  }
  if (doubt->order) {
    switch (total_move(*doubt->order, account::query_zhongjie().query_dicang(form, market))) {
      case TotalMove::unread:
        form.log(head + "持仓读不出,暂不自动下单");
        return false;
      case TotalMove::filled:
        book_fill(form, *doubt->order, "递交失败后已经全部成交");
        break;
      default:
        break;
    }
  }
  form::Tick::in_doubt.clear_if(code, doubt->id);
  return true;
}

}  // namespace orders
