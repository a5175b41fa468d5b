#include "soak.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <thread>

#include "base/number_parse.h"
#include "drivers/input_run.h"
#include "form/tick.h"
#include "trading/decision_log.h"

namespace soak {

namespace {

using platform::sim::Side;

constexpr double kRestartWait = 3.0;  // simulated seconds between two clicks on 自动交易

// The holdings are beyond what the grid's limits let it sell. The cash is about what its long
// limit needs: the buy check compares the max-buy figure (whole lots the cash buys at the best
// bid) before and after the order, so a bid that ticks in between fails the check, and the
// larger the cash, the more lots one tick moves. With ten million nearly every buy failed that
// way while sells went through, and the net position ran to the short limit and stayed there.
constexpr double kCash = 100'000.0;
constexpr long long kHeld = 20'000;

long long signed_quantity(const platform::sim::Fill& fill) {
  return fill.side == Side::buy ? fill.quantity : -fill.quantity;
}

}  // namespace

Soak::Soak(const Options& options, const std::filesystem::path& program_folder)
    : options_(options), draw_(options.seed) {
  platform::sim::SimOptions sim_options;
  sim_options.clock_speed = options.clock_speed;
  sim_options.program_folder = program_folder;
  sim_ = std::make_unique<platform::sim::SimPlatform>(sim_options);
  form_ = std::make_unique<control::myForm>(*sim_, program_folder);
}

Soak::~Soak() {
  if (form_) form_->close();
}

void Soak::start() {
  auto& form = *form_;
  auto& sim = *sim_;
  code_ = form.code.get();
  started_at_ = sim.clock().now();
  checks_.set_origin(started_at_);
  if (!options_.trace.empty()) trace_.open(options_.trace);
  trace_.set_origin(started_at_);
  sim.start_vizezaz(3, "2560_1440");
  auto& account = sim.vizezaz_account();
  account.set_cash(kCash);
  account.set_holding(code_, kHeld, kHeld);
  // Half a second a step, for longer than any run.
  sim.market().set_path(code_, draw_.price_path(10.0, 400'000), platform::sim::PathStep::per_second,
                        0.5);
  draw_plan();
  form.handlers.start();
  form.ui.fristquery.click();
  form.handlers.drain();
  set_limits();
  // One timeout period: the shortest the fill watcher gives an order.
  checks_.set_timeout_period(base::read_float(form.ui.timeout1.text()).value_or(20.0));
  form.ui.autotrade_btn.click();
  form.handlers.drain();
  next_world_at_ = sim.clock().now() + draw_.pause_before_world_fault();
}

int Soak::run() {
  const auto began = std::chrono::steady_clock::now();
  const auto real_seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  };
  start();
  while (checks_.counts.orders < options_.orders && real_seconds() < options_.real_seconds) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return report(real_seconds(), checks_.counts.orders >= options_.orders);
}

void Soak::step() {
  auto& account = sim_->vizezaz_account();
  const double now = sim_->clock().now();
  note_sent(account.sent());
  const Look seen = look(now);
  set_aside_late(seen.open);
  checks_.look(seen);
  checks_.decided(trading::DecisionLog::take());
  trace_.log(now, form_->ui.messbox.lines());
  trace_.look(seen);
  trace_.grid(now, grid_fields());
  for (; findings_traced_ < checks_.findings.size(); ++findings_traced_) {
    trace_.line(now, "FINDING " + checks_.findings[findings_traced_]);
  }
  const bool quiet = !seen.pending && seen.open.empty();
  world_faults(now);
  keep_trading(now);
  // Shares bought today are sold from the next day on: a new day now and then keeps both sides
  // of the grid trading.
  if (quiet && checks_.counts.orders >= next_day_at_orders_) {
    account.next_day();
    set_limits();
    trace_.line(now, "next day");
    next_day_at_orders_ += 40;
  }
}

// The position limits as the user types them at the start of a day. A booking that leaves the
// net position 600 or more long sets the short limit to 0 (and 600 short, the long limit), so
// the grid only trades back toward flat; with both at 0 it stops until the user types them
// again. The short limit goes as deep as the holdings allow: the grid's default sell distances
// are shorter than its buy distances, so over hundreds of orders its net position runs short.
void Soak::set_limits() {
  form_->ui.kongnum.setText(std::to_string(-(kHeld - 1000)));
  form_->ui.duonum.setText(std::to_string(form_->shedin_buy));
}

// The next order meets a new draw.
void Soak::draw_plan() {
  OrderFaults faults = draw_.order();
  faults.plan.tag = ++plan_tag_;
  sim_->vizezaz_account().set_plan(faults.plan);
  plans_[plan_tag_] = std::move(faults);
}

// Each order sent met the plan in force at its send; once the plan in force has met one, a new
// one is drawn.
void Soak::note_sent(const std::vector<platform::sim::SentOrder>& sent) {
  bool met = false;
  for (; sent_seen_ < sent.size(); ++sent_seen_) {
    const auto& [order, at, plan] = sent[sent_seen_];
    const OrderFaults& faults = plans_.at(plan.tag);
    drawn_.push_back(faults.name);
    trace_.line(at, std::string("sent ") + (order.side == Side::buy ? "B " : "S ") +
                        std::to_string(order.price) + " " + std::to_string(order.quantity) + " (" +
                        faults.name + ")");
    if (faults.accept == OrderFaults::Accept::after_cancels) late_sends_.insert(order.sent);
    met = met || plan.tag == plan_tag_;
  }
  if (met) draw_plan();
}

// An order the broker took after the failed submission's cancels ran: nothing of the program
// can see it. Counted on its own and cancelled, as the user who finds it would.
void Soak::set_aside_late(const std::vector<platform::sim::OpenOrder>& open) {
  for (const auto& order : open) {
    if (late_sends_.erase(order.sent) == 0) continue;
    checks_.set_aside(order.id);
    ++checks_.counts.accepted_after_cancels;
    trace_.line(sim_->clock().now(), "set aside " + std::to_string(order.id));
    sim_->vizezaz_account().cancel(order.id);
  }
}

// The grid pass's level and lots, for the trace.
std::string Soak::grid_fields() const {
  const auto& ui = form_->ui;
  return "grid base " + ui.jijia_txt.text() + " net " + ui.duokongnum_txt.text() + " levels " +
         ui.sellge1.text() + "/" + ui.buyge1.text() + " lots " + ui.sellge_chouma.text() + "/" +
         ui.buyge_chouma.text() + " distances " + ui.sellge_juli.text() + "/" +
         ui.buyge_juli.text() + " limits " + ui.kongnum.text() + "/" + ui.duonum.text();
}

Look Soak::look(double now) {
  auto& account = sim_->vizezaz_account();
  Look look;
  look.now = now;
  for (const auto& order : account.open_orders()) {
    if (order.code == code_) look.open.push_back(order);
  }
  look.pending = !form::Tick::zongorder.empty();
  look.shown_net = base::read_int(form_->ui.duokongnum_txt.text());
  for (const auto& fill : account.fills()) {
    if (fill.code != code_) continue;
    look.filled_net += signed_quantity(fill);
    look.filled[fill.order] += fill.quantity;
    ++look.fills;
  }
  return look;
}

void Soak::world_faults(double now) {
  auto& sim = *sim_;
  if (quote_error_until_ >= 0 && now >= quote_error_until_) {
    sim.quote_server().set_failure(platform::sim::QuoteServerFailure::none);
    quote_error_until_ = -1.0;
  }
  if (unreadable_until_ >= 0 && now >= unreadable_until_) {
    sim.vizezaz()->set_figures_covered(false);
    unreadable_until_ = -1.0;
  }
  if (hung_until_ >= 0 && now >= hung_until_) {
    sim.desktop().set_answering(true);
    hung_until_ = -1.0;
  }
  if (now < next_world_at_) return;
  next_world_at_ = now + draw_.pause_before_world_fault();
  const WorldFault fault = draw_.world();
  using K = WorldFault::Kind;
  switch (fault.kind) {
    case K::quote_error:
      sim.quote_server().set_failure(fault.empty_answer
                                         ? platform::sim::QuoteServerFailure::empty_body
                                         : platform::sim::QuoteServerFailure::status_500);
      quote_error_until_ = now + fault.lasts;
      break;
    case K::quote_stall:
      sim.quote_server().stall(fault.lasts / options_.clock_speed);
      break;
    case K::ocr_failure:
      sim.vizezaz()->set_figures_covered(true);
      unreadable_until_ = now + fault.lasts;
      break;
    case K::client_hung:
      sim.desktop().set_answering(false);
      hung_until_ = now + fault.lasts;
      break;
    case K::outside_trade:
      if (!outside_trade(fault.side)) return;
      break;
  }
  drawn_.push_back(fault.name);
  trace_.line(now, "fault " + fault.name);
}

// Only between orders: during one, a move by the order's quantity is a fill to the watcher,
// which nothing the program reads can tell apart. An order entry holds the client input from
// the total it reads before the order to the end of its submission check, and publishes the
// order before it lets go: holding the input while nothing is pending or open keeps the trade
// out of every order's life.
bool Soak::outside_trade(platform::sim::Side side) {
  std::unique_lock input(drivers::client_input_lock(), std::try_to_lock);
  if (!input || !form::Tick::zongorder.empty()) return false;
  auto& account = sim_->vizezaz_account();
  for (const auto& order : account.open_orders()) {
    if (order.code == code_) return false;
  }
  account.outside_trade(code_, side, 100);
  checks_.outside_trade();
  return true;
}

// A failing quote stops the price loop and automatic trading with it; once quotes come again
// the user starts automatic trading again.
void Soak::keep_trading(double now) {
  if (quote_error_until_ >= 0) return;
  if (form_->ui.autotrade_btn.text() != "自动交易") return;
  if (restart_clicked_at_ >= 0 && now - restart_clicked_at_ < kRestartWait) return;
  restart_clicked_at_ = now;
  ++restarts_;
  trace_.line(now, "click 自动交易");
  form_->ui.autotrade_btn.click();
}

int Soak::report(double real_seconds, bool finished) {
  const Counts& c = checks_.counts;
  auto& out = std::cout;
  out << "zolvane-soak seed " << options_.seed << ": " << c.orders << " orders in the account, "
      << c.decisions << " decisions, " << c.fills << " fills, " << sim_->clock().now() - started_at_
      << " s simulated in " << real_seconds << " s\n";
  out << "duplicates " << c.duplicates << "\nuntracked " << c.untracked << "\nbooking drift "
      << c.booking_drift << "\nstale trading " << c.stale_trading << "\n";
  out << "accepted after the failed submission's cancels " << c.accepted_after_cancels
      << " (each stood in the account untracked until the soak cancelled it)\n";
  out << "parts filled then cancelled " << c.partial_unbooked
      << " (not booked: the grid books whole fills)\n";
  out << "automatic trading started again after a quote failure " << restarts_ << " times\n";
  std::map<std::string, long> faults;
  for (const auto& name : drawn_) ++faults[name];
  out << "faults drawn:";
  for (const auto& [name, n] : faults) out << " " << name << " " << n << ";";
  out << "\n";
  for (const auto& finding : checks_.findings) out << "  " << finding << "\n";
  if (!finished) out << "the time ran out before " << options_.orders << " orders\n";
  out << "replay: zolvane-soak --seed " << options_.seed << " --orders " << options_.orders
      << " --speed " << options_.clock_speed << "\n";
  const bool clean =
      c.duplicates == 0 && c.untracked == 0 && c.booking_drift == 0 && c.stale_trading == 0;
  if (!clean) return 1;
  return finished ? 0 : 3;
}

}  // namespace soak
