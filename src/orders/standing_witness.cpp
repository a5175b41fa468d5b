#include "orders/standing_witness.h"

#include "account/chicang_zhongjie.h"
#include "account/huasheng_columns.h"
#include "base/rounding.h"
#include "form/market.h"
#include "orders/order_record.h"

namespace orders {

namespace {

// Which figure witnesses the order: it depends on the client and the side.
enum class Figure { frozen_funds, available_funds, unsellable_shares };

Figure figure_of(const std::string& market, const std::string& direction) {
  if (direction == "S") return Figure::unsellable_shares;
  return form::served_by_huasheng(market) ? Figure::frozen_funds : Figure::available_funds;
}

// The sellable shares of the code as the market's client shows them, whatever the order's code.
std::optional<long long> sellable_now(form::Form& form, const std::string& market) {
  if (!form::served_by_huasheng(market)) {
    // The panel's figure stands for 0 when it cannot be read; 0 sellable shows every share held
    // as taken by a sell, which keeps the doubt: never "nothing there".
    return account::chicang_zhongjie().sellkeyong_bymemory(form);
  }
  const auto columns = account::huasheng_columns(market);
  if (!columns) return std::nullopt;
  return account::chicang_zhongjie().chicang_zonggu_huasheng(form, columns->sellable);
}

}  // namespace

std::optional<StandingWitness> read_standing(form::Form& form, const form::PendingOrder& order,
                                             long long total, long long part) {
  if (!order.standing_before) return std::nullopt;
  const std::string market = form.quanshang.get();
  const account::chicang_zhongjie account;
  StandingWitness witness;
  const double before = *order.standing_before;
  const long long rest = order.quantity - part;
  // The figure's move since the keys, the way the order standing moves it (above 0: more held).
  double held_more = 0.0;
  switch (figure_of(market, order.direction)) {
    case Figure::frozen_funds:
      witness.name = "冻结资金";
      witness.now = account.account_dongjie(form);
      if (witness.now) held_more = *witness.now - before;
      break;
    case Figure::available_funds:
      witness.name = "可用资金";
      // The funds label comes with the max-buy figure's refresh.
      account.buykeyong_bymemory(form);
      witness.now = account.keyong_zijin(form);
      // What a part paid stays out of the funds for good: only the rest can stand. Its fees are
      // left in, so that a rest standing is never read as gone.
      if (witness.now) held_more = before - *witness.now - order_amount(part, order.price);
      break;
    case Figure::unsellable_shares: {
      witness.name = "持仓中不可卖的股数";
      const auto sellable = sellable_now(form, market);
      if (sellable) witness.now = static_cast<double>(total - *sellable);
      witness.shows_rest = witness.now && *witness.now - before >= static_cast<double>(rest);
      return witness;
    }
  }
  const double rest_amount =
      order.amount * static_cast<double>(rest) / static_cast<double>(order.quantity);
  witness.shows_rest = witness.now && base::to_cents(held_more) >= base::to_cents(rest_amount);
  return witness;
}

void tell_fill(const std::string& market, form::PendingOrder& watched, const std::string& direction,
               long long quantity, double price) {
  const bool sell = direction == "S";
  watched.total_before += sell ? -quantity : quantity;
  if (!watched.standing_before) return;
  // The HK/US figures are back where they stood once a fill is paid or delivered. An A-share
  // fill moves the funds for good, and a bought share is not sellable until the next day.
  switch (figure_of(market, watched.direction)) {
    case Figure::frozen_funds:
      break;
    case Figure::available_funds: {
      const double amount = order_amount(quantity, price);
      *watched.standing_before += sell ? amount : -amount;
      break;
    }
    case Figure::unsellable_shares:
      if (!form::served_by_huasheng(market) && !sell) {
        *watched.standing_before += static_cast<double>(quantity);
      }
      break;
  }
}

void tell_booked_fill(form::Form& form, const std::string& code, const std::string& direction,
                      long long quantity, double price) {
  const std::string market = form.quanshang.get();
  form::Tick::late_listings.amend_orders(code, [&](form::PendingOrder& watched) {
    tell_fill(market, watched, direction, quantity, price);
  });
}

}  // namespace orders
