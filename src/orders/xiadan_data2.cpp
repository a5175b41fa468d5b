#include "orders/xiadan_data2.h"

#include <cmath>
#include <functional>
#include <optional>

#include "account/chicang_zhongjie.h"
#include "account/query_zhongjie.h"
#include "base/number_text.h"
#include "base/rounding.h"
#include "orders/after_cancel.h"
#include "orders/chedan_data2.h"
#include "orders/chedan_zhongjie.h"
#include "orders/doubt_sweep.h"
#include "orders/order_record.h"

namespace orders {

namespace {

using base::int_text;
using base::num_text;

// A pass that reads nothing (a missing control) returns at once; this pause keeps such a check
// from spinning and writing the reader's line thousands of times before its limit.
constexpr double kPassPause = 0.01;

// Reads again and again until `attempt` proves the order (true) or an attempt begun once `limit`
// seconds had passed since the start did not (false). A proving reading counts however late it
// comes. The last attempt begins after the limit: a reading begun before the broker took the
// order may end after the limit (an OCR reading takes a while, and more on a loaded machine),
// and judged by it alone, an order taken in time would be cancelled as failed.
bool proved_within(form::Form& form, double limit, const std::function<bool()>& attempt) {
  auto& clock = form.platform.clock();
  const double start = clock.now();
  for (;;) {
    const bool last = clock.now() - start >= limit;
    if (attempt()) return true;
    if (last) return false;
    clock.sleep(kPassPause);
  }
}

void publish(form::Form& form, const std::string& daima, double jiage, long long shuliang,
             double amount, const std::string& fangxiang, long long total_before) {
  auto order = order_record(form, daima, jiage, shuliang, fangxiang, total_before);
  order.amount = amount;
  form::Tick::zongorder.publish(order);
}

// A broker may list an order seconds after the check gave up on it, when its cancels found no
// row: the code is in doubt until a sweep this long after the failure has read its rows.
constexpr double kLateListing = 10.0;

// The code of a submission that failed at `submit_time` is in doubt (no automatic order until a
// sweep, and swept again while the order may still be listed late); `order` is the order to
// book when a sweep's total shows it filled whole.
void put_in_doubt(form::Form& form, const std::string& code, double submit_time,
                  std::optional<form::PendingOrder> order) {
  doubt_failed_order(code, form.platform.clock().now() + kLateListing, submit_time,
                     std::move(order));
  form.record("xiadan_data2,窗口" + form::Tick::chuangkou.get() + " " + code +
              "递交未确认,核对委托前不再自动下单");
}

// Whether the move of the total its way after a failed HK/US buy's cancels may be another order's.
// A fill of this order leaves the frozen funds where they stood before its keys (frozen at its
// acceptance, paid at its fill); frozen funds that fell since were freed by another order of the
// account filling or being cancelled, and the total may have moved by that order's fill, by
// just this order's quantity. Nor does a frozen figure that cannot be read tell the two apart.
// Either way the move is not booked as this order's, with one line for the trader.
bool moved_for_another(form::Form& form, const form::PendingOrder& order, const TotalAfter& read,
                       double frozen_before) {
  if (read.move != TotalMove::filled && read.move != TotalMove::other) return false;
  const auto frozen = account::chicang_zhongjie().account_dongjie(form);
  if (frozen && base::to_cents(*frozen) >= base::to_cents(frozen_before)) return false;
  const long long moved = moved_its_way(order, order.total_before, *read.total);
  form.record("xiadan_data2,窗口" + form::Tick::chuangkou.get() + " " + order.code + "前冻结" +
              num_text(frozen_before) + ",撤单后冻结" + (frozen ? num_text(*frozen) : "读不出") +
              ",持仓变动" + int_text(moved) + "股可能是别的委托成交,不计入本单,请核对成交");
  return true;
}

// After a failed submission's cancels: a fill of the whole is booked; an order the client still
// lists (its cancel did not reach a client that did not answer), or one whose total or list
// cannot be read (it may have filled before its cancel, or stand unseen), is published as the
// pending order, so the fill watcher books its fill or cancels it at its timeout. Left
// unpublished, it would stand or have filled where nothing watches it, and the next order would
// stand beside it. Unless booked, the code is in doubt: the order may yet be listed late.
// A part that filled before a cancel that clicked `clicked` rows of the code took the rest is
// counted at once: left for the late-listing watch, it would stay outside the net position while
// the grid enters the level again and again. An HK/US buy gives the frozen funds read before its
// keys (`frozen_before`): a move of the total that they cannot tell as its own is not booked.
void settle_failed_submission(form::Form& form, form::PendingOrder order, const std::string& text,
                              platform::Handle list,
                              const std::optional<std::size_t>& clicked = std::nullopt,
                              const std::optional<double>& frozen_before = std::nullopt) {
  TotalAfter read = read_total_after(form, order);
  if (frozen_before && moved_for_another(form, order, read, *frozen_before)) {
    // The move is another order's: this order is told against the total as it is now, so that
    // its own fill, should it be listed late, still shows as the whole order.
    order.total_before = *read.total;
    read.move = TotalMove::unchanged;
  }
  const AfterCancel after = settle_after_cancel(form, order, read, text, list);
  if (after == AfterCancel::booked) return;
  const char* why = why_still_tracked(after);
  if (!why) {
    const long long part = part_filled(order, read);
    const bool part_settled = clicked && *clicked > 0 && part > 0;
    if (part_settled) count_part(form, order, part);
    put_in_doubt(form, order.code, order.submit_time,
                 part_settled ? std::nullopt : std::optional(order));
    return;
  }
  form.record("xiadan_data2,窗口" + form::Tick::chuangkou.get() + " " + order.code + why +
              ",转为待成交跟踪");
  order.rest_cancelled = rest_taken_unread(form, order, after, clicked, list);
  form::Tick::zongorder.keep_tracked(order);
  // The watcher books its fill; the sweep only looks for a late listing.
  put_in_doubt(form, order.code, order.submit_time, std::nullopt);
}

// What differs between the two sides of the A-share check.
struct AShareSide {
  const char* head;
  double limit;
  const char* late_line;
  const char* late_text;
  const char* cancel_info;
};

const AShareSide kBuy{"买递交状态...   窗口", 0.7, "买递交失败,但是来不及撤单就已经成交",
                      "买递交失败,但是来不及撤单就已经成交", "买递交失败,撤单"};
const AShareSide kSell{"卖递交状态...   窗口", 0.8,
                       "卖递交状态:sell递交失败,但是来不及撤单就已经成交",
                       "卖递交状态:卖递交失败,但是来不及撤单就已经成交", "卖递交失败,撤单"};

// The figure read after the keys fell by exactly the quantity from the one read before.
bool fell_by_quantity(double before, double after, long long shuliang) {
  return after + static_cast<double>(shuliang) == before && before != after;
}

// What the available funds fall by when the broker takes a buy: its amount, and at most the
// broker's fees on it besides. Half a cent either way is the labels' rounding.
bool fell_by_amount(double fall, double amount) {
  constexpr double kRounding = 0.005;
  constexpr double kFeeRate = 1.003;
  constexpr double kLeastFee = 5.0;
  return fall >= amount - kRounding && fall <= amount * kFeeRate + kLeastFee + kRounding;
}

void static2(form::Form& form, const AShareSide& side, const std::string& daima, double jiage,
             long long shuliang, double dijiao_jiner, const std::string& fangxiang,
             long long dijiaoqian_zonggu, std::optional<double> standing_before,
             const std::function<bool()>& attempt) {
  const std::string status = side.head + form::Tick::chuangkou.get() + " 递交 " +
                             int_text(shuliang) + "股 价格 " + num_text(jiage) + " 方向 " +
                             fangxiang;
  const bool proved = proved_within(form, side.limit, attempt);
  if (proved) {
    publish(form, daima, jiage, shuliang, dijiao_jiner, fangxiang, dijiaoqian_zonggu);
    form.record(status + "  递交成功");
    return;
  }
  form.record(status + "  递交失败");
  chedan_zhongjie().pankou_topbtn_chedan(form, fangxiang);
  auto order = order_record(form, daima, jiage, shuliang, fangxiang, dijiaoqian_zonggu);
  order.amount = dijiao_jiner;
  order.standing_before = standing_before;
  const TotalMove move = total_move(order, account::chicang_zhongjie().zonggu_vizezaz(form));
  if (move == TotalMove::filled) {
    form.record(side.late_line);
    book_fill(form, order, side.late_text);
    return;
  }
  chedan_zhongjie().clickcode_dijiaoshibai(form, fangxiang, side.cancel_info);
  form.platform.clock().sleep(move == TotalMove::against ? 1.5 : kCancelTakes);
  // The rest of a part-filled order may have filled while its rows were cancelled.
  settle_failed_submission(form, order, side.late_text, form.weituo_biaoge);
}

// The lines of the shorter check.
struct MemorySide {
  std::string confirmed, not_confirmed;
  const char* cancelled;
};

void static2_memory(form::Form& form, const MemorySide& lines, const std::string& daima,
                    double jiage, long long shuliang, double dijiao_jiner,
                    const std::string& fangxiang, long long dijiaoqian_zonggu,
                    const std::function<bool()>& attempt) {
  if (proved_within(form, 0.8, attempt)) {
    publish(form, daima, jiage, shuliang, dijiao_jiner, fangxiang, dijiaoqian_zonggu);
    form.record(lines.confirmed);
    return;
  }
  form.record(lines.not_confirmed);
  chedan_zhongjie().pankou_topbtn_chedan(form, fangxiang);
  form.record(lines.cancelled);
  form.platform.clock().sleep(1.5);
  // Its record holds amounts, not shares: the sweep cancels what stands but books nothing.
  put_in_doubt(form, daima, form.platform.clock().now(), std::nullopt);
}

// After an HK/US order that was not proved: the code's rows are cancelled without stopping any
// loop, and a fill that landed before the cancel is booked. The second of waiting first mends a
// fault: the client lists an order it accepted just after the confirmation gave up only a moment
// later, and a cancel that ran at once would find no row and leave it standing untracked.
// A buy gives the frozen funds read before its keys.
void cancel_unproved_huasheng(form::Form& form, const form::PendingOrder& order,
                              const std::string& info, double wait = 1.0,
                              const std::optional<double>& frozen_before = std::nullopt) {
  form.platform.clock().sleep(wait);
  const auto clicked = chedan_data2().chaoshichedan_huasheng3(form, form.order_huasheng, order.code,
                                                              form.quanshang.get(), info, 0);
  settle_failed_submission(form, order, info + ",但是来不及撤单就已经成交", form.order_huasheng,
                           clicked, frozen_before);
}

std::string optional_text(const std::optional<double>& value) {
  return value ? num_text(*value) : "读不出";
}

// What a move of the HK/US frozen funds says of a buy of `amount`: the broker freezes the amount
// and its fees, so only a rise of at least the amount, and not beyond the fees' bound, proves
// it. A fall (another order filled or cancelled) or a smaller rise proves nothing; a larger one
// is an order larger than the one entered (a box that ran two prices or quantities together),
// or another order beside it.
enum class FrozenRise { nothing, proved, too_large };

FrozenRise judge_rise(double before, double after, double amount) {
  const long long rise = base::to_cents(after - before);
  if (rise > base::to_cents(amount * 1.01 + 100.0)) return FrozenRise::too_large;
  return rise >= base::to_cents(amount) ? FrozenRise::proved : FrozenRise::nothing;
}

// A buy whose first part the market filled before the check read the frozen funds: the broker
// froze the whole and paid the part at its fill, so they rose by the rest's amount and its fees
// alone, and the code's total by the part. A rise short of the amount proves the buy only when
// nothing was frozen before its keys, the total rose by a part of it and the rise is just the
// rest's. With no other buy standing, none can have filled and freed funds beside it (a
// trader's buy of the code near its price, part filled, would leave just such a rise and such
// a total), and an order that froze that much beside it would have to be taken with the very
// amount of the rest. The part filled, or nothing.
std::optional<long long> part_filled_first(form::Form& form, double before, double after,
                                           double amount, long long shuliang,
                                           long long qian_zonggu) {
  const long long rise = base::to_cents(after - before);
  if (base::to_cents(before) != 0 || rise <= 0 || rise >= base::to_cents(amount))
    return std::nullopt;
  const auto total = account::query_zhongjie().query_dicang(form, form.quanshang.get());
  if (!total) return std::nullopt;
  const long long part = *total - qian_zonggu;
  if (part <= 0 || part >= shuliang) return std::nullopt;
  const double rest = amount * static_cast<double>(shuliang - part) / static_cast<double>(shuliang);
  const FrozenRise judged = judge_rise(before, after, rest);
  return judged == FrozenRise::proved ? std::optional(part) : std::nullopt;
}

}  // namespace

void xiadan_data2::buy_static2(form::Form& form, const std::string& daima, double jiage,
                               long long shuliang, double dijiao_jiner,
                               const std::string& fangxiang, double dijiaoqian_jiner,
                               long long dijiaoqian_zonggu,
                               std::optional<double> dijiaoqian_zijin) {
  const account::chicang_zhongjie account;
  static2(form, kBuy, daima, jiage, shuliang, dijiao_jiner, fangxiang, dijiaoqian_zonggu,
          dijiaoqian_zijin, [&] {
            // The max-buy figure counts the lots the cash buys at the bid: on a large account one
            // tick of the bid between its readings moves it by more than the order, or by just as
            // much. The available funds do not depend on the bid, so where they can be read they
            // decide.
            const bool figure =
                fell_by_quantity(dijiaoqian_jiner, account.buykeyong_bymemory(form), shuliang);
            const auto zijin = dijiaoqian_zijin ? account.keyong_zijin(form) : std::nullopt;
            if (!zijin) return figure;
            const double fall = *dijiaoqian_zijin - *zijin;
            return figure ? fall > 0 : fell_by_amount(fall, dijiao_jiner);
          });
}

void xiadan_data2::sell_static2(form::Form& form, const std::string& daima, double jiage,
                                long long shuliang, double dijiao_jiner,
                                const std::string& fangxiang, double dijiaoqan_num,
                                long long dijiaoqian_zonggu) {
  // Shares held but not sellable: a sell standing adds its quantity to them.
  const double unsellable = static_cast<double>(dijiaoqian_zonggu) - dijiaoqan_num;
  static2(form, kSell, daima, jiage, shuliang, dijiao_jiner, fangxiang, dijiaoqian_zonggu,
          unsellable, [&] {
            return fell_by_quantity(
                dijiaoqan_num,
                static_cast<double>(account::chicang_zhongjie().sellkeyong_bymemory(form)),
                shuliang);
          });
}

void xiadan_data2::buy_static2_memory(form::Form& form, const std::string& daima, double jiage,
                                      long long shuliang, double dijiao_jiner,
                                      const std::string& fangxiang, double dijiaoqian_jiner,
                                      long long dijiaoqian_zonggu) {
  const std::string q = int_text(shuliang), p = num_text(jiage);
  const MemorySide lines{
      "买 递交状态     递交 " + q + "股 价格 " + p + " 方向 " + fangxiang + " 买单   递交成功",
      "买 递交状态:    递交" + q + "股 价格 " + p + ", 方向 " + fangxiang + " 买单   递交失败",
      "买                               买单    递交失败   撤单"};
  static2_memory(
      form, lines, daima, jiage, shuliang, dijiao_jiner, fangxiang, dijiaoqian_zonggu, [&] {
        return fell_by_quantity(dijiaoqian_jiner,
                                account::chicang_zhongjie().buykeyong_bymemory(form), shuliang);
      });
}

void xiadan_data2::sell_static2_memory(form::Form& form, const std::string& daima, double jiage,
                                       long long shuliang, double dijiao_jiner,
                                       const std::string& fangxiang, double dijiaoqan_num,
                                       long long dijiaoqian_zonggu) {
  const std::string q = int_text(shuliang), p = num_text(jiage);
  const MemorySide lines{
      "卖 递交状态:    递交 " + q + "股 价格 " + p + " 方向 " + fangxiang + " 卖单   递交成功",
      "卖 递交状态    递交 " + q + "股,价格 " + p + " 方向 " + fangxiang + " 卖单   递交失败",
      "卖                                  卖单    递交失败    撤单"};
  const auto before = static_cast<long long>(dijiaoqan_num);
  static2_memory(form, lines, daima, jiage, shuliang, dijiao_jiner, fangxiang, dijiaoqian_zonggu,
                 [&] {
                   const long long hou = account::chicang_zhongjie().sellkeyong_bymemory(form);
                   return before - hou == shuliang && before != hou;
                 });
}

void xiadan_data2::buy_huasheng3(form::Form& form, const std::string& daima, double jiage,
                                 long long shuliang, double jiner, const std::string& fangxiang,
                                 double qiandongjie, long long qian_zonggu) {
  const std::string w = form::Tick::chuangkou.get();
  std::optional<double> after;
  FrozenRise rise = FrozenRise::nothing;
  std::optional<long long> part;
  proved_within(form, 1.0, [&] {
    after = account::chicang_zhongjie().account_dongjie(form);
    if (!after) return false;
    rise = judge_rise(qiandongjie, *after, jiner);
    if (rise == FrozenRise::nothing) {
      part = part_filled_first(form, qiandongjie, *after, jiner, shuliang, qian_zonggu);
      if (part) rise = FrozenRise::proved;
    }
    return rise != FrozenRise::nothing;
  });
  const bool proved = rise == FrozenRise::proved;
  if (proved) publish(form, daima, jiage, shuliang, jiner, fangxiang, qian_zonggu);
  form.record("xiadan_data2.buy_huasheng3,窗口" + w + " 前冻结" + num_text(qiandongjie) +
              ",后冻结" + optional_text(after) + ",递交" + int_text(shuliang) +
              "股,价格:" + num_text(jiage) + ",第" + int_text(form::Tick::n) + fangxiang +
              (proved ? "递交成功" : "递交失败"));
  if (part) {
    form.record("xiadan_data2.buy_huasheng3,窗口" + w + " " + daima + "持仓已增加" +
                int_text(*part) + "股,冻结资金增加为余下" + int_text(shuliang - *part) +
                "股的金额");
  }
  if (proved) return;
  auto order = order_record(form, daima, jiage, shuliang, fangxiang, qian_zonggu);
  order.standing_before = qiandongjie;
  if (rise == FrozenRise::nothing) {
    cancel_unproved_huasheng(form, order, "买递交失败,撤单", 1.0, qiandongjie);
    return;
  }
  // Standing, it would trade more than the grid meant; nothing entered after it can be trusted
  // until the trader has looked.
  form.stop_trading();
  const double rose = static_cast<double>(std::llround((*after - qiandongjie) * 100.0)) / 100.0;
  form.record("窗口" + w + " " + daima + "冻结资金增加" + num_text(rose) + ",超出委托金额" +
              num_text(jiner) + ",撤单并停止自动交易,请核对委托");
  cancel_unproved_huasheng(form, order, "买冻结资金增加超出委托金额,撤单", 0.0, qiandongjie);
}

void xiadan_data2::sell_huasheng3(form::Form& form, const std::string& daima, double jiage,
                                  long long shuliang, double jiner, const std::string& fangxiang,
                                  long long qian_num, const capture::Rectangle& pianyi_kesell_point,
                                  long long qian_zonggu) {
  const std::string w = form::Tick::chuangkou.get();
  account::Shares after;
  const bool proved = proved_within(form, 1.0, [&] {
    after = account::chicang_zhongjie().chicang_zonggu_huasheng(form, pianyi_kesell_point);
    return after && qian_num - *after == shuliang && qian_num != *after;
  });
  if (proved) publish(form, daima, jiage, shuliang, jiner, fangxiang, qian_zonggu);
  form.record("xiadan_data2.sell_huasheng3,窗口" + w + (proved ? "前可用" : " 前可用") +
              int_text(qian_num) + ",后可用" + (after ? int_text(*after) : "读不出") + ",递交" +
              int_text(shuliang) + "股,价格:" + num_text(jiage) + ",第" + int_text(form::Tick::n) +
              "次" + fangxiang + (proved ? "递交成功" : "递交失败"));
  if (proved) return;
  auto order = order_record(form, daima, jiage, shuliang, fangxiang, qian_zonggu);
  // Shares held but not sellable: a sell standing adds its quantity to them.
  order.standing_before = static_cast<double>(qian_zonggu - qian_num);
  cancel_unproved_huasheng(form, order, "卖递交失败,撤单");
}

}  // namespace orders
