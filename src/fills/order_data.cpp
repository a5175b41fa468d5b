/*
 * Judges a pending order by how far the holdings moved in the order's direction. buyorder and
 * sellorder turn two totals into a signed change, and judge sorts it into a whole fill, a partial
 * fill, a change too small to count, or none that fits the order. The only state touched is the
 * form's: the booking and the time of the last waiting line.
 */
#include "fills/order_data.h"

#include <string>

#include "base/number_text.h"
#include "orders/order_record.h"

namespace fills {

namespace {

constexpr double kLineInterval = 2.0;

struct Side {
  const char* head;      // of its log lines
  double least_counted;  // the smallest part of the quantity that counts as a partial fill
};

constexpr Side kBuy{"查询买单中...   窗口", 0.02};
constexpr Side kSell{"查询卖单中...   窗口", 0.03};

std::string line(const Side& side, const form::PendingOrder& order, const char* tail) {
  return side.head + form::Tick::chuangkou.get() + " 递交 " + base::int_text(order.quantity) +
         "股 价格 " + base::num_text(order.price) + " 方向 " + order.direction + tail;
}

FillCheck judge(form::Form& form, const Side& side, const form::PendingOrder& order,
                long long change) {
  const long long q = order.quantity;
  if (change > 0 && change <= q) {
    // Tested before the partial bands, because a whole fill would also pass the 0.6 test below and
    // be reported as partial.
    if (orders::filled_whole(order, change)) {
      const bool booked = orders::book_whole(form, order, "全部成交");
      return {booked, 0, !booked};
    }
    const auto part = static_cast<double>(change);
    const auto whole = static_cast<double>(q);
    // For a buy of 1000 shares, a change of 20 to 599 gives 60 s and one from 600 up gives 40 s,
    // while 1 to 19 falls through to the empty result.
    if (part >= side.least_counted * whole && part < 0.6 * whole) {
      form.log(line(side, order, "  成交数量<0.6 部分成交"));
      return {false, 60, false};
    }
    if (part >= 0.6 * whole) {
      form.log(line(side, order, "  成交数量>=0.6 部分成交"));
      return {false, 40, false};
    }
    return {};
  }
  const double now = form.platform.clock().now();
  // The waiting line keeps its own pace of one per 2 s, beside the limit of repeated lines.
  if (now - form.dinshi_print >= kLineInterval) {
    form.loops.log_unlimited(line(side, order, "  未成交"));
    form.dinshi_print = now;
  }
  return {};
}

}  // namespace

FillCheck order_data::buyorder(form::Form& form, const form::PendingOrder& order,
                               long long dijiaoqian_zonggu, long long houzonggu) const {
  if (houzonggu < 0 || dijiaoqian_zonggu < 0) return {};
  return judge(form, kBuy, order, houzonggu - dijiaoqian_zonggu);
}

FillCheck order_data::sellorder(form::Form& form, const form::PendingOrder& order,
                                long long dijiaoqian_zonggu, long long houzonggu) const {
  if (houzonggu < 0 || dijiaoqian_zonggu < 0) return {};
  // Subtracted the other way round from a buy, so that shares leaving count as positive: 500
  // before and 200 now is a change of 300.
  return judge(form, kSell, order, dijiaoqian_zonggu - houzonggu);
}

}  // namespace fills
