#include "fills/query_zhongjie.h"

#include <string>

#include "account/chicang_zhongjie.h"
#include "account/huasheng_columns.h"
#include "account/shares.h"
#include "fills/order_data.h"
#include "fills/pending_check.h"
#include "form/limited_lines.h"

namespace fills {

namespace {

using form::LoopKind;

// The client whose holdings list a watcher by shares reads.
enum class Holdings { vizezaz, huasheng };

constexpr double kPassPause = 0.03;
constexpr double kReleasePause = 0.1;

// What one run of a watcher by shares keeps from pass to pass.
struct SharesRun {
  account::Shares houzonggu;  // the last total read; nothing before the first
  int dengdai = 0;            // the wait detection last chose
};

// The code's total in the client's holdings list. A reading that fails fails on every pass
// until its cause goes: its lines are written once per 10 s, not 30 times a second.
account::Shares read_total(form::Form& form, Holdings holdings) {
  const form::LimitedLines limited;
  if (holdings == Holdings::huasheng) {
    const auto columns = account::huasheng_columns(form.quanshang.get());
    if (!columns) return std::nullopt;
    return account::chicang_zhongjie().chicang_zonggu_huasheng(form, columns->total);
  }
  if (form.point_df.get().empty()) {
    form.log("form.point_df为空");
    return std::nullopt;
  }
  return account::chicang_zhongjie().zonggu_vizezaz(form);
}

bool still_pending(const form::PendingOrder& order) {
  const auto pending = form::Tick::zongorder.snapshot();
  return pending && pending->id == order.id;
}

void check_by_shares(form::Form& form, const std::string& who, Holdings holdings,
                     SharesRun& state) {
  const auto order = pending_of_this_code(form, who);
  if (!order || (order->direction != "B" && order->direction != "S")) return;
  // Every pending order is a real one (模拟总股 lets no order key be pressed): it is judged by
  // the client's own total, never a simulated one, whatever the box shows now.
  const account::Shares total = read_total(form, holdings);
  // Released while its total was read (settled by a cancel the trader asked for), the order is
  // not this pass's to judge: the total may have moved by the trader's own order.
  if (!still_pending(*order)) return;
  if (total) {
    state.houzonggu = total;
    const order_data orderdata;
    const FillCheck found = order->direction == "B"
                                ? orderdata.buyorder(form, *order, order->total_before, *total)
                                : orderdata.sellorder(form, *order, order->total_before, *total);
    if (found.yichengjiao) {
      release_after(form, *order, kReleasePause);
      return;
    }
    // Filled, but not yet booked: cancelling it now would leave the fill out of the grid.
    if (found.booking_held) return;
    state.dengdai = found.dengdai;
  }
  hand_to_timeout(form, *order, state.dengdai);
}

void watch_by_shares(form::Form& form, std::uint64_t run, const std::string& who,
                     Holdings holdings) {
  form.dinshi_print = form.platform.clock().now();
  SharesRun state;
  while (form.loops.go_on(LoopKind::fills, run)) {
    form.loops.pass(LoopKind::fills, run, who, [&] {
      check_by_shares(form, who, holdings, state);
      return true;
    });
    form.platform.clock().sleep(kPassPause);
  }
}

}  // namespace

void query_zhongjie::query_order_vizezaz(form::Form& form, std::uint64_t run) const {
  watch_by_shares(form, run, "query_zhongjie.query_order_vizezaz", Holdings::vizezaz);
}

void query_zhongjie::query_order_huasheng(form::Form& form, std::uint64_t run) const {
  watch_by_shares(form, run, "query_zhongjie.query_order_huasheng", Holdings::huasheng);
}

}  // namespace fills
