#include "manual_user.h"

#include <algorithm>
#include <cmath>

#include "base/number_parse.h"
#include "base/number_text.h"
#include "base/rounding.h"
#include "form/tick.h"

namespace soak {

namespace {

using platform::sim::Side;

// Simulated seconds between two manual orders, and between two changes tried.
constexpr double kOrdersFrom = 60.0, kOrdersTo = 300.0;
constexpr double kChangesFrom = 60.0, kChangesTo = 300.0;
// How long the trader leaves a manual order standing before cancelling it in the client.
constexpr double kStandsFrom = 10.0, kStandsTo = 120.0;
// A trader whose order was refused (the grid's order or a failed one still being settled) tries
// again a little later.
constexpr double kRetryFrom = 15.0, kRetryTo = 60.0;
const std::string kRefusal = "有挂单,先撤本代码或等待成交";

// Whether one of the last lines of the log is the refusal of a change, and the log was not
// cleared (a 查仓位 that went through clears it).
bool refused_in_log(const std::vector<std::string>& lines, std::size_t before) {
  if (lines.size() < before) return false;
  constexpr std::size_t kLast = 5;
  for (std::size_t i = lines.size() > kLast ? lines.size() - kLast : 0; i < lines.size(); ++i) {
    if (lines[i].find(kRefusal) != std::string::npos) return true;
  }
  return false;
}

// Whether a line the manual order wrote since `before` refused it.
bool refused_manual_order(const std::vector<std::string>& lines, std::size_t before) {
  for (std::size_t i = std::min(before, lines.size()); i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.starts_with("shou_zhongjie.buysell") &&
        (line.ends_with("不下单") || line.ends_with(kRefusal) ||
         line.find("为空") != std::string::npos)) {
      return true;
    }
  }
  return false;
}

}  // namespace

ManualUser::ManualUser(unsigned seed, const Market& market, platform::sim::SimPlatform& sim,
                       control::myForm& form, TraceFile& trace)
    : market_(market), sim_(sim), form_(form), trace_(trace), rng_(seed ^ 0x5eed'0035U) {}

double ManualUser::uniform(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(rng_);
}

bool ManualUser::step(double now, bool pending, bool quiet) {
  if (next_order_at_ < 0) {
    next_order_at_ = now + uniform(kOrdersFrom, kOrdersTo);
    next_change_at_ = now + uniform(kChangesFrom, kChangesTo);
  }
  cancel_standing(now);
  if (now >= next_order_at_) {
    next_order_at_ = now + uniform(kOrdersFrom, kOrdersTo);
    place(now);  // sooner again when nothing went in
  }
  if (now < next_change_at_) return false;
  // A change while nothing is under way goes through; the trader makes one now and then, and
  // tries one whenever the grid's order is pending.
  if (!pending && !(quiet && uniform(0, 1) < 0.3)) {
    next_change_at_ = now + uniform(kChangesFrom, kChangesTo) / 4;
    return false;
  }
  next_change_at_ = now + uniform(kChangesFrom, kChangesTo);
  const long made = counts_.changes_made;
  change(now, pending);
  return counts_.changes_made > made;
}

void ManualUser::place(double now) {
  auto& ui = form_.ui;
  auto& account = market_.account(sim_);
  const std::string code = form_.code.get();
  const bool buy = uniform(0, 1) < 0.5;
  const long long quantity = uniform(0, 1) < 0.5 ? 100 : 200;
  const bool own_price = uniform(0, 1) < 0.5;
  const auto best = base::read_float((buy ? ui.bid1 : ui.ask1).text());
  if (!best || *best <= 0) return;
  // An own price up to two steps away from the best, the far side of the market: it may stand.
  const double steps = static_cast<double>(static_cast<int>(uniform(0, 3)));
  const double price = *best + (buy ? -steps : steps) * market_.tick();
  // How the broker treats it: filled at once, in part and the rest left standing, or not at all.
  platform::sim::BrokerPlan plan;
  plan.tag = kManualPlanTag;
  const double draw = uniform(0, 1);
  if (draw < 0.5) {
    plan.fills = {{uniform(0, 3), 100}};
  } else if (draw < 0.75) {
    plan.fills = {{uniform(1, 30), 50}};
  }
  const std::string old_quantity = ui.shuliang.text();
  const bool old_own = ui.zidin_.isChecked();
  const std::string old_price = ui.zidinjia.text();
  ui.shuliang.setText(base::int_text(quantity));
  ui.zidin_.setChecked(own_price);
  if (own_price) ui.zidinjia.setText(base::num_text(base::round_exact(price, 2)));
  const std::size_t sent_before = account.sent().size();
  const std::size_t lines_before = ui.messbox.lines().size();
  account.set_plan(plan);
  ++counts_.clicks;
  trace_.line(now, std::string("click ") + (buy ? "买入 " : "卖出 ") + base::int_text(quantity) +
                       (own_price ? " 自定价 " + ui.zidinjia.text() : " at the best price"));
  (buy ? ui.shoubuy : ui.shousell).click();
  form_.handlers.drain();
  account.set_plan(grid_plan_);
  ui.shuliang.setText(old_quantity);
  ui.zidin_.setChecked(old_own);
  ui.zidinjia.setText(old_price);
  // A refused manual order sends nothing: a send meanwhile is the grid's.
  if (refused_manual_order(ui.messbox.lines(), lines_before)) {
    next_order_at_ = now + uniform(kRetryFrom, kRetryTo);
    return;
  }
  // The manual order is the send under its plan of its side and size (and own price); one of the
  // grid's sent meanwhile meets that plan too, and stays the grid's: the one the pending slot
  // now holds, published after the click.
  const auto pending = form::Tick::zongorder.snapshot();
  const bool grid_alike = pending && pending->submit_time >= now &&
                          pending->direction == (buy ? "B" : "S") && pending->quantity == quantity;
  const auto sent = account.sent();
  bool grid_skipped = false;
  for (std::size_t i = sent_before; i < sent.size(); ++i) {
    const auto& order = sent[i].order;
    if (sent[i].plan.tag != kManualPlanTag || order.code != code ||
        order.side != (buy ? Side::buy : Side::sell) || order.quantity != quantity ||
        (own_price && std::abs(order.price - base::round_exact(price, 2)) > 1e-6)) {
      continue;
    }
    if (grid_alike && !grid_skipped && std::abs(order.price - pending->price) < 1e-6) {
      grid_skipped = true;
      continue;
    }
    sends_.insert(order.sent);
    cancel_after_[order.sent] = now + uniform(kStandsFrom, kStandsTo);
    ++counts_.orders;
    trace_.line(now, "manual order sent " + base::int_text(static_cast<long long>(order.sent)));
    return;
  }
  next_order_at_ = now + uniform(kRetryFrom, kRetryTo);
}

// The trader cancels a manual order still open, as the client's own cancel would.
void ManualUser::cancel_standing(double now) {
  auto& account = market_.account(sim_);
  const auto sent = account.sent();
  for (auto it = cancel_after_.begin(); it != cancel_after_.end();) {
    if (now < it->second) {
      ++it;
      continue;
    }
    const std::uint64_t id = sent[it->first - 1].order.id;
    for (const auto& order : account.open_orders()) {
      if (order.id != id || id == 0) continue;
      account.cancel(id);
      ++counts_.cancelled;
      trace_.line(now, "manual order cancelled in the client " + std::to_string(id));
    }
    it = cancel_after_.erase(it);
  }
}

void ManualUser::change(double now, bool pending) {
  auto& ui = form_.ui;
  const std::size_t lines_before = ui.messbox.lines().size();
  auto& entries = ui.chuangkou_combox;
  const int entry = entries.currentIndex();
  if (pending && entries.count() > 1 && uniform(0, 1) < 0.5) {
    trace_.line(now, "select another code-list entry");
    entries.setCurrentIndex((entry + 1) % entries.count());
    form_.handlers.drain();
    if (entries.currentIndex() == entry) {
      ++counts_.changes_refused;
      return;
    }
    // It went through: the order settled just before. The trader goes back to the stock.
    ++counts_.changes_settled_first;
    entries.setCurrentIndex(entry);
    form_.handlers.drain();
  } else {
    trace_.line(now, pending ? "click 查仓位 while pending" : "click 查仓位");
    ui.fristquery.click();
    form_.handlers.drain();
    if (refused_in_log(ui.messbox.lines(), lines_before)) {
      ++counts_.changes_refused;
      return;
    }
    if (pending) ++counts_.changes_settled_first;
  }
  ++counts_.changes_made;
  if (entries.currentIndex() != entry || ui.duokongnum_txt.text() != "0") {
    ui.fristquery.click();
    form_.handlers.drain();
  }
  market_.type_limits(form_);
}

std::set<std::uint64_t> ManualUser::manual_ids() const {
  std::set<std::uint64_t> ids;
  const auto sent = market_.account(sim_).sent();
  for (const std::size_t i : sends_) {
    if (const auto id = sent[i - 1].order.id; id != 0) ids.insert(id);
  }
  return ids;
}

void ManualUser::count_fills(const std::vector<platform::sim::Fill>& fills) {
  if (fills_counted_ >= fills.size()) return;
  const auto ids = manual_ids();
  // The account lists the newest fill first.
  const std::size_t fresh = fills.size() - fills_counted_;
  fills_counted_ = fills.size();
  for (std::size_t i = 0; i < fresh; ++i) {
    const auto& fill = fills[i];
    if (!ids.contains(fill.order)) continue;
    ++counts_.fills;
    counts_.filled += fill.quantity;
    trace_.line(sim_.clock().now(),
                "manual fill " + std::string(fill.side == Side::buy ? "B " : "S ") +
                    base::int_text(fill.quantity) + " of " + std::to_string(fill.order));
  }
}

void ManualUser::report(std::ostream& out) const {
  const ManualCounts& c = counts_;
  out << "manual orders: 买入/卖出 clicked " << c.clicks << " times, " << c.orders
      << " orders sent, " << c.fills << " fills of them (" << c.filled << " shares), "
      << c.cancelled << " cancelled in the client after standing\n";
  out << "changes refused while the grid's order was pending " << c.changes_refused
      << ", changes made " << c.changes_made << " (of them tried while pending "
      << c.changes_settled_first << ")\n";
}

}  // namespace soak
