#include "account/order_data2.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

#include "base/number_parse.h"
#include "base/number_text.h"
#include "gridmodel/celue.h"
#include "gridmodel/chouma_data1.h"

namespace account {

namespace {

enum class Side { buy, sell };

// Net positions at which the limit on the other side is closed.
constexpr long long kLongLimit = 600;
constexpr long long kShortLimit = -600;
// Buy-side grid positions at which the rebound (after a buy) or the pullback lots (after a
// sell) are cut afresh.
constexpr long long kReboundFrom = 7;
constexpr long long kPullbackTo = 5;

// The fields the booking reads, each converted before anything is written.
struct GridFields {
  long long duokongnum = 0;
  long long sellge1 = 0;
  long long buyge1 = 0;
};

// The fields as whole numbers; nothing, with the line naming the first that is none, when one
// of them (or the order's price) is no number.
std::optional<GridFields> read_fields(form::Form& form, const form::PendingOrder& order,
                                      const std::string& who) {
  auto& ui = form.ui;
  const std::string head = who + ",窗口" + form::Tick::chuangkou.get() + " ";
  if (!std::isfinite(order.price)) {
    form.loops.log_limited(head + "订单价格不是数字:" + base::num_text(order.price));
    return std::nullopt;
  }
  GridFields fields;
  const std::pair<form::LineEdit*, long long*> wanted[] = {{&ui.duokongnum_txt, &fields.duokongnum},
                                                           {&ui.sellge1, &fields.sellge1},
                                                           {&ui.buyge1, &fields.buyge1}};
  for (const auto& [field, value] : wanted) {
    const std::string text = field->text();
    const auto number = base::read_int(text);
    if (!number) {
      form.loops.log_limited(head + field->objectName() + "不是整数:" + text + ",成交暂不入账");
      return std::nullopt;
    }
    *value = *number;
  }
  return fields;
}

bool book(form::Form& form, const form::PendingOrder& order, const std::string& text, Side side) {
  auto& ui = form.ui;
  const bool buy = side == Side::buy;
  const std::string w = form::Tick::chuangkou.get();
  std::lock_guard lock(form.grid_state_lock);
  // The watcher and a cancel that settles the order may both find its fill: it is booked once.
  const auto booked = form.orderlist.get();
  if (order.id != 0 &&
      std::any_of(booked.begin(), booked.end(),
                  [&](const form::PendingOrder& earlier) { return earlier.id == order.id; })) {
    return true;
  }
  const auto fields =
      read_fields(form, order, buy ? "order_data2.buyupdate" : "order_data2.sellupdate");
  if (!fields) return false;

  form.record("查询买单中...   窗口" + w + " 递交 " + base::int_text(order.quantity) + "股 价格 " +
              base::num_text(order.price) + " 方向 " + order.direction + "  " + text);
  ui.jijia_txt.setText(base::num_text(order.price));
  const long long net = fields->duokongnum + (buy ? order.quantity : -order.quantity);
  ui.duokongnum_txt.setText(base::int_text(net));

  long long sellge1 = fields->sellge1;
  long long buyge1 = fields->buyge1;
  if (gridmodel::is_celue(form.celue.get())) {
    const auto fristrow = static_cast<long long>(form.fristrow_juli.get().size());
    const auto secondrow = static_cast<long long>(form.secondrow_juli.get().size());
    if (fristrow > 0) {
      sellge1 = buy ? std::min(sellge1 + 1, fristrow - 1) : std::max(sellge1 - 1, 0LL);
      buyge1 = buy ? std::min(buyge1 + 1, secondrow - 1) : std::max(buyge1 - 1, 0LL);
      ui.sellge1.setText(base::int_text(sellge1));
      ui.buyge1.setText(base::int_text(buyge1));
    } else if (buy) {
      form.log("buyupdate:窗口" + w + ":第一行揽为空");
    } else {
      form.log("查询买单中...    窗口" + w + "form.fristrow_juli 为空");
    }
  }

  // The cuts read the grid positions just written.
  const gridmodel::chouma_data1 grid;
  if (buy && buyge1 >= kReboundFrom)
    form.fantan_chouma = grid.jiequ_fantan(form, form.fangda_chouma.get());
  if (!buy && buyge1 <= kPullbackTo)
    form.huitiao_chouma = grid.jiequ_huitiao(form, form.fangda_chouma.get());
  if (buy && net >= kLongLimit) ui.kongnum.setText("0");
  if (!buy && net <= kShortLimit) ui.duonum.setText("0");
  form.orderlist.update([&](auto& booked) { booked.push_back(order); });
  ui.gaokai_cb.setChecked(false);
  // The direction is the last write, as the window shows it: the loops never pair it with half
  // a booking, since the grid pass reads and writes under the lock held here and the trading
  // loop takes only a pass of the new generation.
  ui.fangxiang_txt.setText("无");
  ++form.grid_generation;
  return true;
}

}  // namespace

bool order_data2::buyupdate(form::Form& form, const form::PendingOrder& order,
                            const std::string& text) const {
  return book(form, order, text, Side::buy);
}

bool order_data2::sellupdate(form::Form& form, const form::PendingOrder& order,
                             const std::string& text) const {
  return book(form, order, text, Side::sell);
}

}  // namespace account
