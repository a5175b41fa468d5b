#include "fills/query_zhongjie.h"

#include <functional>
#include <string>

#include "account/chicang_zhongjie.h"
#include "account/huasheng_columns.h"
#include "account/shares.h"
#include "fills/order_data.h"
#include "fills/pending_check.h"

namespace fills {

namespace {

using form::LoopKind;
using TotalReader = std::function<account::Shares(form::Form&, const form::PendingOrder&)>;

constexpr double kPassPause = 0.03;
constexpr double kReleasePause = 0.1;

// What one run of a watcher by shares keeps from pass to pass.
struct SharesRun {
  account::Shares houzonggu;  // the last total read; nothing before the first
  int dengdai = 0;            // the wait detection last chose
};

void check_by_shares(form::Form& form, const std::string& who, const TotalReader& read_total,
                     SharesRun& state) {
  const auto order = pending_of_this_code(form, who);
  if (!order || (order->direction != "B" && order->direction != "S")) return;
  const account::Shares total =
      form.ui.zonggutest_cb.isChecked()
          ? account::chicang_zhongjie().suiji_zonggu(form, *order, order->direction)
          : read_total(form, *order);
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
                     const TotalReader& read_total) {
  form.dinshi_print = form.platform.clock().now();
  SharesRun state;
  while (form.loops.go_on(LoopKind::fills, run)) {
    form.loops.pass(LoopKind::fills, run, who, [&] {
      check_by_shares(form, who, read_total, state);
      return true;
    });
    form.platform.clock().sleep(kPassPause);
  }
}

}  // namespace

void query_zhongjie::query_order_vizezaz(form::Form& form, std::uint64_t run) const {
  watch_by_shares(form, run, "query_zhongjie.query_order_vizezaz",
                  [](form::Form& f, const form::PendingOrder&) -> account::Shares {
                    if (f.point_df.get().empty()) {
                      f.loops.log_limited("form.point_df为空");
                      return std::nullopt;
                    }
                    return account::chicang_zhongjie().zonggu_vizezaz(f);
                  });
}

void query_zhongjie::query_order_huasheng(form::Form& form, std::uint64_t run) const {
  watch_by_shares(form, run, "query_zhongjie.query_order_huasheng",
                  [](form::Form& f, const form::PendingOrder&) -> account::Shares {
                    const auto columns = account::huasheng_columns(f.quanshang.get());
                    if (!columns) return std::nullopt;
                    return account::chicang_zhongjie().chicang_zonggu_huasheng(f, columns->total);
                  });
}

}  // namespace fills
