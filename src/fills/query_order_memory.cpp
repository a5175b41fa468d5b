// The first client's fill check by money, beside the watcher by shares.
#include <string>

#include "account/chicang_zhongjie.h"
#include "base/number_text.h"
#include "base/rounding.h"
#include "fills/pending_check.h"
#include "fills/query_zhongjie.h"
#include "orders/order_record.h"

namespace fills {

namespace {

using form::LoopKind;

constexpr double kPassPause = 0.01;
constexpr double kLineInterval = 2.0;

struct MoneySide {
  std::atomic<platform::Handle> form::Form::*label;  // market value (buy), available funds (sell)
  double tolerance;                                  // a part of the order amount
  double between;                                    // the pause between the two readings
  double after_booking;
  const char* head;  // of the "未成交" line
};

const MoneySide kBuy{&form::Form::shizhi_jubin, 0.05, 0.1, 0.03, "买订单         递交 "};
const MoneySide kSell{&form::Form::jiner_jubin, 0.02, 0.1, 0.3, "卖订单          递交 "};

// One check of the pending order; `dinshi_print` is this loop's own time of its last line.
void check_by_money(form::Form& form, double& dinshi_print) {
  const auto order = pending_of_this_code(form, "query_zhongjie.query_order_vizezaz_memory");
  if (!order || (order->direction != "B" && order->direction != "S")) return;
  const MoneySide& side = order->direction == "B" ? kBuy : kSell;
  const account::chicang_zhongjie account;
  auto& clock = form.platform.clock();
  const platform::Handle label = form.*side.label;

  // A real order (模拟总股 lets no order key be pressed) is judged by the client's own figures.
  const double yanlai_jiner = account.current_jiner(form, label);
  clock.sleep(side.between);
  const double hou_jiner = account.current_jiner(form, label);

  const double margin = order->amount * side.tolerance;
  const double fuwei = base::round_exact(hou_jiner - order->amount, 0);
  if (yanlai_jiner - margin <= fuwei && fuwei <= yanlai_jiner + margin) {
    // A fill the booking refuses stays pending, neither released nor cancelled.
    if (orders::book_whole(form, *order, "全部成交")) {
      release_after(form, *order, side.after_booking);
    }
    return;
  }
  const double now = clock.now();
  // The waiting line keeps its own pace of one per 2 s, beside the limit of repeated lines.
  if (now - dinshi_print >= kLineInterval) {
    form.loops.log_unlimited(side.head + base::int_text(order->quantity) + "股 价格 " +
                             base::num_text(order->price) + " 方向 " + order->direction +
                             "        未成交");
    dinshi_print = now;
  }
  hand_to_timeout(form, *order, 0);
}

}  // namespace

void query_zhongjie::query_order_vizezaz_memory(form::Form& form, std::uint64_t run) const {
  double dinshi_print = form.platform.clock().now();
  while (form.loops.go_on(LoopKind::fills, run)) {
    form.loops.pass(LoopKind::fills, run, "query_zhongjie.query_order_vizezaz_memory", [&] {
      check_by_money(form, dinshi_print);
      return true;
    });
    form.platform.clock().sleep(kPassPause);
  }
}

}  // namespace fills
