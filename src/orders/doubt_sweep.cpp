#include "orders/doubt_sweep.h"

#include "account/query_zhongjie.h"
#include "base/number_text.h"
#include "form/limited_lines.h"
#include "form/market.h"
#include "form/tick.h"
#include "orders/after_cancel.h"
#include "orders/chedan_data2.h"
#include "orders/order_record.h"
#include "orders/standing_witness.h"

namespace orders {

namespace {

// What a sweep that read everything found of the failed order.
struct Swept {
  bool booked = false;  // it filled whole, and its fill was booked
  bool part_counted =
      false;  // its rows were cancelled after it filled in part: the part is counted
  // What a later fill of the order is told against (an order given): the total read after the
  // cancels; but the order's own total before when the total moved its way by less than the
  // whole while no row was cancelled: it filled in part and may still stand behind a misread
  // row, and measured from the part, the rest's fill would never show the whole order filled.
  long long told_against = 0;
};

// The list was read without a row of the code at the watch's last sweep: before the failed order
// is given up as never listed, the figure its client keeps for standing orders must agree. A row
// misread as another code's, or as blank, would else leave the order standing where nothing
// watches it. A figure that could not be read, or that still holds the order's rest, keeps the
// doubt, with one line. True when the order is gone, as far as either can tell.
bool unseen_order_gone(form::Form& form, const std::string& head, const form::PendingOrder& order,
                       long long total, long long part) {
  const auto witness = read_standing(form, order, total, part);
  if (!witness) return true;
  if (!witness->now) {
    form.log(head + "委托列表没有本代码的委托," + witness->name + "读不出,暂不自动下单");
    return false;
  }
  if (!witness->shows_rest) return true;
  form.log(head + "委托列表没有本代码的委托,但" + witness->name + "递交前" +
           base::num_text(*order.standing_before) + ",现在" + base::num_text(*witness->now) +
           ",委托可能还在,暂不自动下单");
  return false;
}

// Cancels the code's rows, reads the list again when it cancelled any, and for `order` reads the
// total, books a whole fill and counts a part whose rest is gone (`last`: the watch's last
// sweep). Nothing, with one line, when a list or the total could not be read or a row stayed;
// `order` is then marked when the sweep had cancelled its rest before the total failed it.
std::optional<Swept> sweep_rows(form::Form& form, const std::string& code,
                                std::optional<form::PendingOrder>& order, bool last) {
  const form::LimitedLines limited;
  const std::string market = form.quanshang.get();
  const platform::Handle list =
      form::served_by_huasheng(market) ? form.order_huasheng.load() : form.weituo_biaoge.load();
  const std::string head = "orders.sweep_doubt,窗口" + form::Tick::chuangkou.get() + " " + code;
  const auto cancelled = chedan_data2().cancel_rows(form, list, code, market);
  if (!cancelled) {
    form.log(head + "委托列表读不出,暂不自动下单");
    return std::nullopt;
  }
  if (*cancelled > 0) {
    form.record(head + "撤销未跟踪的委托" + base::int_text(static_cast<long long>(*cancelled)) +
                "笔");
    form.platform.clock().sleep(kCancelTakes);
    const auto standing = chedan_data2().standing_rows(form, list, code, market);
    if (standing != std::size_t{0}) {
      form.log(head + (standing ? "撤单后委托还在" : "委托列表读不出") + ",暂不自动下单");
      return std::nullopt;
    }
  }
  Swept swept;
  if (!order) return swept;
  const account::Shares total = account::query_zhongjie().query_dicang(form, market);
  const TotalMove move = total_move(*order, total);
  switch (move) {
    case TotalMove::unread:
      form.log(head + "持仓读不出,暂不自动下单");
      if (*cancelled > 0) order->rest_cancelled = true;
      return std::nullopt;
    case TotalMove::filled:
      book_fill(form, *order, "递交失败后已经全部成交");
      swept.booked = true;
      break;
    default:
      break;
  }
  const long long part = part_filled(*order, TotalAfter{move, total});
  if (last && *cancelled == 0 && !order->rest_cancelled && !swept.booked &&
      !unseen_order_gone(form, head, *order, *total, part)) {
    return std::nullopt;
  }
  // A part is the order's last: after this sweep, or one before it that could not read the total,
  // cancelled its rest, or, at the watch's last sweep, once the rest was cancelled before (by the
  // failed submission's cancels) and no row of it stands.
  if (part > 0 && (*cancelled > 0 || order->rest_cancelled || last)) {
    count_part(form, *order, part);
    swept.part_counted = true;
  }
  const bool part_uncancelled = move == TotalMove::other && *cancelled == 0;
  swept.told_against = part_uncancelled ? order->total_before : *total;
  return swept;
}

// After a sweep that read everything: unless the failed order filled or its time to be listed
// is up, the code is watched for its late listing, its fill told against what the sweep found.
void watch_after(form::Form& form, const std::string& code, double until,
                 std::optional<form::PendingOrder> order, const Swept& swept) {
  if (swept.booked || form.platform.clock().now() >= until) return;
  if (swept.part_counted) order.reset();
  if (order) {
    order->total_before = swept.told_against;
    // A cancel's mark counts a part only in the sweep right after it.
    order->rest_cancelled = false;
  }
  form::Tick::late_listings.watch(code, until, std::move(order));
}

// A sweep that stopped short may have cancelled the failed order's rest: the doubt keeps that, so
// that the next sweep counts the part the total shows. Left for the watch's last sweep, the part
// would be lost once a later failure of the code replaced the doubt's order.
void keep_rest_cancelled(const std::string& code, const form::Doubt& doubt,
                         const std::optional<form::PendingOrder>& order) {
  if (!order || !order->rest_cancelled || doubt.order->rest_cancelled) return;
  form::Tick::in_doubt.raise(code, doubt.sweep_from, order, doubt.listing_until);
}

}  // namespace

void doubt_failed_order(const std::string& code, double sweep_from, double submit_time,
                        std::optional<form::PendingOrder> order) {
  form::Tick::in_doubt.raise(code, sweep_from, std::move(order), submit_time + kListingWindow);
}

bool sweep_doubt(form::Form& form, const std::string& code) {
  const auto doubt = form::Tick::in_doubt.of(code);
  if (!doubt) return true;
  if (form.platform.clock().now() < doubt->sweep_from) return false;
  std::optional<form::PendingOrder> order = doubt->order;
  const auto swept =
      sweep_rows(form, code, order, form.platform.clock().now() >= doubt->listing_until);
  if (!swept) {
    keep_rest_cancelled(code, *doubt, order);
    return false;
  }
  // Watched before the doubt goes, so the code is never left unwatched in between.
  watch_after(form, code, doubt->listing_until, order, *swept);
  form::Tick::in_doubt.clear_if(code, doubt->id);
  return true;
}

bool sweep_late_listing(form::Form& form, const std::string& code) {
  const auto watch = form::Tick::late_listings.of(code);
  if (!watch) return true;
  std::optional<form::PendingOrder> order = watch->order;
  const auto swept = sweep_rows(form, code, order, form.platform.clock().now() >= watch->until);
  if (!swept) {
    form::Tick::in_doubt.raise(code, form.platform.clock().now(), order, watch->until);
    form::Tick::late_listings.end_if(code, watch->id);
    return false;
  }
  watch_after(form, code, watch->until, order, *swept);
  form::Tick::late_listings.end_if(code, watch->id);
  return true;
}

bool sweep_manual_orders(form::Form& form, const std::string& code) {
  const auto manual = form::Tick::manual_orders.of(code);
  if (!manual) return true;
  std::optional<form::PendingOrder> no_order;
  if (!sweep_rows(form, code, no_order, false)) return false;
  form::Tick::manual_orders.end_if(code, manual->id);
  return true;
}

bool late_listing_due(form::Form& form, const std::string& code) {
  const auto watch = form::Tick::late_listings.of(code);
  return watch && form.platform.clock().now() >= watch->until;
}

}  // namespace orders
