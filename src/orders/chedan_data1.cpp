#include "orders/chedan_data1.h"

#include "base/number_parse.h"
#include "base/number_text.h"
#include "form/market.h"
#include "orders/after_cancel.h"
#include "orders/chedan_data2.h"
#include "orders/doubt_sweep.h"
#include "orders/order_record.h"
#include "orders/unlisted_start.h"

namespace orders {

namespace {

// The client took the order, yet its list, read whole, shows no row of it and the cancel clicked
// none, while its total does not show it filled: the program and the client disagree (a row misread
// as empty or as another code, a point table's order row slightly off, or an order cancelled
// outside the program). Released as gone, it could stand where nothing watches it while the
// grid enters the next. It stays pending, so the watcher and its cancel go on looking for it;
// its code is in doubt; automatic trading stops, and the trader is told once.
void keep_unlisted(form::Form& form, const form::PendingOrder& order) {
  if (!form::Tick::zongorder.mark_unlisted(order.id)) return;
  form::Tick::in_doubt.raise(order.code, form.platform.clock().now());
  form.stop_trading();
  form.record(unlisted_line(order.code));
}

// The timeout line: how much of the order filled, and what its cancel did to its rows.
// A whole fill is named by the booking's line that follows.
std::string timeout_line(const std::string& head, const std::optional<std::size_t>& clicked,
                         const TotalAfter& read, long long part) {
  const std::string filled = read.move == TotalMove::filled ? " "
                             : part > 0                     ? " 部分成交"
                                                            : " 未成交";
  if (!clicked) return head + filled + ",委托列表读不出,未撤单";
  if (*clicked == 0) return head + filled + ",委托列表中找不到委托,未撤单";
  return head + filled + "撤单";
}

}  // namespace

void chedan_data1::sellbuy_chaoshi_t(form::Form& form, const form::PendingOrder& order, double t1,
                                     const std::string& morenshijian, double dengdai) {
  auto& clock = form.platform.clock();
  double limit = dengdai;
  if (limit <= 0) {
    const auto field = base::read_float(morenshijian);
    if (!field) {
      form.loops.log_limited("chedan_data1.sellbuy_chaoshi_t,超时秒数不是数字:" + morenshijian);
      return;
    }
    limit = *field;
  }
  if (clock.now() - t1 < limit) return;

  const std::string code = form.code.get();
  const std::string market = form.quanshang.get();
  const std::string head = "查询订单中...   窗口" + form::Tick::chuangkou.get() + " 递交 " +
                           base::int_text(order.quantity) + "股 价格 " +
                           base::num_text(order.price) + " 方向 " + order.direction + "  超时" +
                           base::num_text(limit) + "秒";
  // The order stands in the client of its market. It stays pending while its rows are
  // cancelled and its total is read again: released earlier, the trading loop would enter the
  // next order while this one still stands, two orders of the code open at once, and a fill of
  // the next one could pass for a fill of this one. No id: the row cancels release nothing.
  constexpr std::uint64_t kHoldPending = 0;
  const bool second = form::served_by_huasheng(market);
  const auto clicked = second ? chedan_data2().chaoshichedan_huasheng3(
                                    form, form.order_huasheng, code, market, head, kHoldPending)
                              : chedan_data2().clickcode_chedan_t(form, form.weituo_biaoge, code,
                                                                  market, head, kHoldPending);
  // A row clicked on an earlier pass whose total could not be read then took the rest as well:
  // the order's row has left the list since, and its part is still to be counted.
  const bool rest_cancelled = (clicked && *clicked > 0) || order.rest_cancelled;
  clock.sleep(0.8);
  const TotalAfter read = read_total_after(form, order);
  const long long part = part_filled(order, read);
  // The line says what the cancel did, before any line of what follows from it.
  const std::string line = timeout_line(head, clicked, read, part);
  // The first cancel of the order is news; its tries on later passes repeat on each pass.
  if (form::Tick::zongorder.mark_timeout_cancelled(order.id)) {
    form.record(line);
  } else {
    form.log(line);
  }
  // A cancel that did not take (a client that did not answer its clicks) leaves the order
  // standing, and a total that cannot be read hides a fill that landed before the cancel: the
  // order stays pending, and the watcher's next pass judges it again. Released, it would stand
  // or have filled where nothing watches it, beside the next order.
  const platform::Handle list = second ? form.order_huasheng.load() : form.weituo_biaoge.load();
  const AfterCancel after = settle_after_cancel(form, order, read, "撤单前已经全部成交", list);
  if (after == AfterCancel::gone && !rest_cancelled && order.proved) {
    keep_unlisted(form, order);
    return;
  }
  const char* why = why_still_tracked(after);
  if (why) {
    if (rest_taken_unread(form, order, after, clicked, list)) {
      form::Tick::zongorder.mark_rest_cancelled(order.id);
    }
    form.loops.log_limited("chedan_data1.sellbuy_chaoshi_t,窗口" + form::Tick::chuangkou.get() +
                           " " + code + why + ",继续跟踪");
    return;
  }
  if (!form::Tick::zongorder.release_gone(order.id)) return;
  // Only a part whose rest a cancel took away is settled: after cancels that clicked no row, the
  // rest may still stand where its row was misread, and its fill is told against the whole.
  const bool part_settled = rest_cancelled && part > 0;
  if (part_settled) count_part(form, order, part);
  // An order whose submission was never proved may yet be listed late: its code is swept again,
  // with no fill of it left to book once it was booked or its part counted.
  if (!order.proved) {
    const bool settled = part_settled || after == AfterCancel::booked;
    doubt_failed_order(code, clock.now(), order.submit_time,
                       settled ? std::nullopt : std::optional(order));
  }
}

void chedan_data1::clickcode_dijiaoshibai2(form::Form& form, platform::Handle jubin,
                                           const std::string& code, const std::string& quanshang,
                                           const std::string& info, std::uint64_t held) {
  chedan_data2().clickcode_chedan_t(form, jubin, code, quanshang, info, held);
}

void chedan_data1::chedan_huasheng2(form::Form& form, platform::Handle jubin,
                                    const std::string& code, const std::string& quanshang,
                                    const std::string& fangxiang, const std::string& info,
                                    std::uint64_t held) {
  chedan_data2().shougongchedan_huasheng3(form, jubin, code, quanshang, fangxiang, info, held);
}

bool chedan_data1::weituokuang_chedan_btn2(form::Form& form, platform::Handle weituo_btn,
                                           platform::Handle chedan_jubin,
                                           const std::string& fangxiang) {
  if (weituo_btn <= 0 || chedan_jubin <= 0) {
    form.log("撤单btn按钮句柄为空");
    return false;
  }
  chedan_data2().weituokuang_chedan_btn3(form, weituo_btn, chedan_jubin, fangxiang);
  return true;
}

void chedan_data1::pankou_topbtn_chedan1(form::Form& form, const std::string& fangxiang) {
  chedan_data2().pankou_topbtn_chedan2(form, fangxiang);
}

}  // namespace orders
