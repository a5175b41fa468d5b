#include "orders/doubt_sweep.h"

#include <vector>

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

// What a sweep of the code left: whether it read everything and may clear the code, and the
// watched orders still owed a reading of the total.
struct Swept {
  bool clear = false;
  std::vector<form::WatchedOrder> owed;
};

// The list was read without a row of the code and the sweep cancelled nothing: before the failed
// order is taken for not listed, so that an order of the code may go in or its watch end, the
// figure its client keeps for standing orders must agree. A row misread as another code's, or
// as blank, would else leave the order standing beside the next one, or where nothing watches
// it. A figure that could not be read, or that still holds the order's rest, keeps the doubt,
// with one line. True when the order is gone, as far as either can tell.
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

// A fill just booked or counted for one watched order is none of the others'.
void tell_the_others(const std::string& market, std::vector<form::WatchedOrder>& owed,
                     std::size_t booked, long long quantity) {
  const form::PendingOrder& order = owed[booked].order;
  for (std::size_t i = 0; i < owed.size(); ++i) {
    if (i != booked) tell_fill(market, owed[i].order, order.direction, quantity, order.price);
  }
}

// Books every watched order the total shows filled whole, the oldest first: each booking moves
// what the others are told against, so that one fill is never booked twice.
void book_whole_fills(form::Form& form, const std::string& market,
                      std::vector<form::WatchedOrder>& owed, const account::Shares& total) {
  for (std::size_t i = 0; i < owed.size();) {
    if (total_move(owed[i].order, total) != TotalMove::filled) {
      ++i;
      continue;
    }
    book_fill(form, owed[i].order, "递交失败后已经全部成交");
    tell_the_others(market, owed, i, owed[i].order.quantity);
    owed.erase(owed.begin() + static_cast<std::ptrdiff_t>(i));
    i = 0;
  }
}

// Cancels the code's rows, reads the list again when it cancelled any, then reads the total
// and books what it shows of the watched orders `owed`: whole fills, and a part whose rest is
// gone (its rest cancelled by this sweep or one before it, or its time to be listed up). A list
// or total not read or a row that stayed clears nothing, with one line; a total not read after
// the sweep cancelled rows marks the orders, whose part the next sweep then counts. With no row
// cancelled, an order is taken for not listed only when its witness agrees.
Swept sweep_rows(form::Form& form, const std::string& code, std::vector<form::WatchedOrder> owed,
                 double now) {
  const form::LimitedLines limited;
  const std::string market = form.quanshang.get();
  const platform::Handle list =
      form::served_by_huasheng(market) ? form.order_huasheng.load() : form.weituo_biaoge.load();
  const std::string head = "orders.sweep_doubt,窗口" + form::Tick::chuangkou.get() + " " + code;
  Swept swept{false, owed};
  const auto cancelled = chedan_data2().cancel_rows(form, list, code, market);
  if (!cancelled) {
    form.log(head + "委托列表读不出,暂不自动下单");
    return swept;
  }
  if (*cancelled > 0) {
    form.record(head + "撤销未跟踪的委托" + base::int_text(static_cast<long long>(*cancelled)) +
                "笔");
    form.platform.clock().sleep(kCancelTakes);
    const auto standing = chedan_data2().standing_rows(form, list, code, market);
    if (standing != std::size_t{0}) {
      form.log(head + (standing ? "撤单后委托还在" : "委托列表读不出") + ",暂不自动下单");
      return swept;
    }
  }
  swept.clear = true;
  if (owed.empty()) return swept;
  const account::Shares total = account::query_zhongjie().query_dicang(form, market);
  if (!total) {
    form.log(head + "持仓读不出,暂不自动下单");
    swept.clear = false;
    if (*cancelled > 0) {
      for (auto& watched : swept.owed) watched.order.rest_cancelled = true;
    }
    return swept;
  }
  book_whole_fills(form, market, owed, total);
  // What each order still owed is told against next is written once every part is counted: a
  // part counted moves the others' records.
  enum class Next { settled, own_base, total_read };
  std::vector<Next> next(owed.size(), Next::total_read);
  for (std::size_t i = 0; i < owed.size(); ++i) {
    form::PendingOrder& order = owed[i].order;
    const TotalMove move = total_move(order, total);
    const long long part = part_filled(order, TotalAfter{move, total});
    const bool last = now >= owed[i].listing_until;
    if (*cancelled == 0 && !order.rest_cancelled &&
        !unseen_order_gone(form, head, order, *total, part)) {
      swept.clear = false;
      next[i] = Next::own_base;
      continue;
    }
    // A part is the order's last: after this sweep, or one before it that could not read the
    // total, cancelled its rest, or, at its last sweep, once the rest was cancelled before (by
    // the failed submission's cancels) and no row of it stands.
    if (part > 0 && (*cancelled > 0 || order.rest_cancelled || last)) {
      count_part(form, order, part);
      tell_the_others(market, owed, i, part);
      next[i] = Next::settled;
      continue;
    }
    // Given up as never listed, once its time to be listed is up. Else, filled in part and
    // maybe still standing behind a misread row, it keeps its own base: measured from the part,
    // the rest's fill would never show the whole order filled.
    if (last) {
      next[i] = Next::settled;
    } else if (move == TotalMove::other && *cancelled == 0) {
      next[i] = Next::own_base;
    }
  }
  swept.owed.clear();
  for (std::size_t i = 0; i < owed.size(); ++i) {
    if (next[i] == Next::settled) continue;
    form::PendingOrder& order = owed[i].order;
    if (next[i] == Next::total_read) order.total_before = *total;
    // A cancel's mark counts a part only in the sweep right after it.
    order.rest_cancelled = false;
    swept.owed.push_back(owed[i]);
  }
  return swept;
}

// Sweeps the code with the orders its watch holds, and writes back what the sweep left of them.
Swept sweep_watched(form::Form& form, const std::string& code) {
  const auto watch = form::Tick::late_listings.of(code);
  const form::LateListing seen = watch.value_or(form::LateListing{});
  Swept swept = sweep_rows(form, code, seen.orders, form.platform.clock().now());
  form::Tick::late_listings.settle(code, seen, swept.owed, form.platform.clock().now());
  return swept;
}

}  // namespace

void doubt_failed_order(const std::string& code, double sweep_from, double submit_time,
                        std::optional<form::PendingOrder> order) {
  // Watched first, so the code is never in doubt without the record its sweep books.
  form::Tick::late_listings.watch(code, submit_time + kListingWindow, std::move(order));
  form::Tick::in_doubt.raise(code, sweep_from);
}

bool sweep_doubt(form::Form& form, const std::string& code) {
  const auto doubt = form::Tick::in_doubt.of(code);
  if (!doubt) return true;
  if (form.platform.clock().now() < doubt->sweep_from) return false;
  if (!sweep_watched(form, code).clear) return false;
  form::Tick::in_doubt.clear_if(code, doubt->id);
  return true;
}

bool sweep_late_listing(form::Form& form, const std::string& code) {
  if (!form::Tick::late_listings.of(code)) return true;
  if (sweep_watched(form, code).clear) return true;
  form::Tick::in_doubt.raise(code, form.platform.clock().now());
  return false;
}

bool sweep_manual_orders(form::Form& form, const std::string& code) {
  const auto manual = form::Tick::manual_orders.of(code);
  if (!manual) return true;
  if (!sweep_rows(form, code, {}, form.platform.clock().now()).clear) return false;
  form::Tick::manual_orders.end_if(code, manual->id);
  return true;
}

bool late_listing_due(form::Form& form, const std::string& code) {
  const auto watch = form::Tick::late_listings.of(code);
  return watch && form.platform.clock().now() >= watch->until;
}

}  // namespace orders
