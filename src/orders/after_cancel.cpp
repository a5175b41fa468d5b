#include "orders/after_cancel.h"

#include <mutex>

#include "account/query_zhongjie.h"
#include "base/number_parse.h"
#include "base/number_text.h"
#include "orders/chedan_data2.h"
#include "orders/standing_witness.h"
#include "orders/unlisted_start.h"

namespace orders {

TotalAfter read_total_after(form::Form& form, const form::PendingOrder& order) {
  TotalAfter read;
  read.total = account::query_zhongjie().query_dicang(form, form.quanshang.get());
  read.move = total_move(order, read.total);
  return read;
}

long long part_filled(const form::PendingOrder& order, const TotalAfter& read) {
  if (read.move != TotalMove::other) return 0;
  const long long moved = moved_its_way(order, order.total_before, *read.total);
  return moved < order.quantity ? moved : 0;
}

AfterCancel settle_after_cancel(form::Form& form, const form::PendingOrder& order,
                                const TotalAfter& read, const std::string& text,
                                platform::Handle list) {
  switch (read.move) {
    case TotalMove::filled:
      book_fill(form, order, text);
      return AfterCancel::booked;
    case TotalMove::unread:
      return AfterCancel::unread;
    default:
      break;
  }
  const auto standing = chedan_data2().standing_rows(form, list, order.code, form.quanshang.get());
  if (!standing) return AfterCancel::list_unread;
  return *standing > 0 ? AfterCancel::standing : AfterCancel::gone;
}

bool rest_taken_unread(form::Form& form, const form::PendingOrder& order, AfterCancel after,
                       const std::optional<std::size_t>& clicked, platform::Handle list) {
  if (after != AfterCancel::unread || !clicked || *clicked == 0) return false;
  const auto standing = chedan_data2().standing_rows(form, list, order.code, form.quanshang.get());
  return standing && *standing == 0;
}

const char* why_still_tracked(AfterCancel after) {
  switch (after) {
    case AfterCancel::standing:
      return "撤单后委托还在";
    case AfterCancel::unread:
      return "撤单后持仓读不出";
    case AfterCancel::list_unread:
      return "撤单后委托列表读不出";
    default:
      return nullptr;
  }
}

void count_part(form::Form& form, const form::PendingOrder& order, long long part) {
  if (part <= 0) return;
  const std::string head = "查询订单中...   窗口" + form::Tick::chuangkou.get() + " 递交 " +
                           base::int_text(order.quantity) + "股 价格 " +
                           base::num_text(order.price) + " 方向 " + order.direction + "  ";
  const std::string n = base::int_text(part);
  std::lock_guard lock(form.grid_state_lock);
  const std::string text = form.ui.duokongnum_txt.text();
  const auto net = base::read_int(text);
  if (!net) {
    form.record(head + "部分成交" + n + "股后撤单,duokongnum_txt不是整数:" + text + ",净仓未计入");
    return;
  }
  form.ui.duokongnum_txt.setText(base::int_text(*net + (order.direction == "S" ? -part : part)));
  form.record(head + "部分成交" + n + "股后撤单,净仓计入" + n + "股");
  // The total moved by this part: a failed order watched for its late listing must not pass for
  // it.
  tell_booked_fill(form, order.code, order.direction, part, order.price);
  // A grid pass computed against the net position before the part publishes nothing.
  ++form.grid_generation;
}

bool settle_held(form::Form& form, std::uint64_t held, const std::optional<std::size_t>& clicked,
                 platform::Handle list, const std::string& who) {
  if (held == 0) return true;
  const auto order = form::Tick::zongorder.snapshot();
  if (!order || order->id != held) return true;
  const std::string head = who + ",窗口" + form::Tick::chuangkou.get() + " " + order->code;
  // A row of it clicked by an earlier cancel whose total could not be read took it as well.
  const bool rest_cancelled = clicked && (*clicked > 0 || order->rest_cancelled);
  if (!rest_cancelled) {
    // The trader, told that the list does not show the order, has looked at the client and
    // cancels the code's orders by hand: a list read whole without its row lets it go to the
    // sweep of its code, which books it if it filled.
    if (clicked && order->unlisted) {
      hand_unlisted_to_sweep(form, *order);
      return true;
    }
    form.log(head + (clicked ? "委托列表中找不到委托" : "委托列表读不出") + ",挂单继续跟踪");
    return false;
  }
  form.platform.clock().sleep(kCancelTakes);
  const TotalAfter read = read_total_after(form, *order);
  const AfterCancel after = settle_after_cancel(form, *order, read, "撤单前已经全部成交", list);
  if (after == AfterCancel::booked) {
    form::Tick::zongorder.settle_booked(held);
    return true;
  }
  if (const char* why = why_still_tracked(after)) {
    if (rest_taken_unread(form, *order, after, clicked, list)) {
      form::Tick::zongorder.mark_rest_cancelled(held);
    }
    form.log(head + why + ",挂单继续跟踪");
    return false;
  }
  if (form::Tick::zongorder.release_cancelled(held)) {
    form.record(head + "网格挂单已撤单");
    count_part(form, *order, part_filled(*order, read));
  }
  return true;
}

}  // namespace orders
