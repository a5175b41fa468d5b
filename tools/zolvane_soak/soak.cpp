#include "soak.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <thread>

#include "base/number_parse.h"
#include "base/number_text.h"
#include "drivers/input_run.h"
#include "form/tick.h"
#include "trading/decision_log.h"

namespace soak {

namespace {

using platform::sim::Side;

constexpr double kRestartWait = 3.0;  // simulated seconds between two clicks on 自动交易
constexpr long kMisreadClicks = 3;    // clicks on 自动交易 while one cover of the list lasts
constexpr long kRefusalsBeforeCancel = 3;  // stop lines in a row before the user cancels by hand
constexpr double kOneWayNoticed = 5 * 60.0;
// Steps of the price path, half a second each: longer than any run.
constexpr std::size_t kPathSteps = 400'000;
constexpr double kPathStep = 0.5;
// Between an HK/US order's keys and the first reading of its check; and how far apart the
// soak's looks, at which it covers the figures, may see the clock.
constexpr double kEntryPause = 0.3;
constexpr double kLookSlack = 0.05;

long long signed_quantity(const platform::sim::Fill& fill) {
  return fill.side == Side::buy ? fill.quantity : -fill.quantity;
}

}  // namespace

Soak::Soak(const Options& options, const Market& market,
           const std::filesystem::path& program_folder)
    : options_(options), market_(market), draw_(options.seed) {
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
  started_at_ = sim.clock().now();
  checks_.set_origin(started_at_);
  if (!options_.trace.empty()) trace_.open(options_.trace);
  trace_.set_origin(started_at_);
  user_ = std::make_unique<ManualUser>(options_.seed, market_, sim, form, trace_);
  // A grid order sent while the trader's manual order goes in meets the manual order's plan.
  OrderFaults manual_plan;
  manual_plan.name = "manual order's plan";
  plans_[kManualPlanTag] = manual_plan;
  form.handlers.start();
  market_.start(sim, form);
  code_ = form.code.get();
  sim.market().set_path(
      code_, draw_.price_path(market_.centre(), market_.tick(), market_.reach_ticks(), kPathSteps),
      platform::sim::PathStep::per_second, kPathStep);
  draw_plan();
  form.ui.fristquery.click();
  form.handlers.drain();
  market_.type_limits(form);
  next_session_at_ = started_at_ + market_.sessions().front();
  for (const auto* field : {&form.ui.timeout1, &form.ui.timeout2, &form.ui.timeout3}) {
    timeouts_.push_back(base::read_float(field->text()).value_or(20.0));
  }
  // One timeout period: the longest the fill watcher gives an order whose price stays near.
  checks_.set_timeout_period(timeouts_.front());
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
  auto& account = market_.account(*sim_);
  const double now = sim_->clock().now();
  note_sent(account.sent());
  const Look seen = look(now);
  if (const auto frozen = market_.frozen_shown(*sim_)) {
    frozen_.look(now, *frozen, account.open_orders());
  }
  note_late(seen.open, now);
  checks_.look(seen);
  cancel_left_standing(now);
  checks_.decided(trading::DecisionLog::take());
  if (const auto stall = stalls_.look(now, at_tradeable_level(), [&] { return stall_cause(); })) {
    checks_.stalled(now, *stall);
  }
  const auto lines = form_->ui.messbox.lines();
  trace_.log(now, lines);
  trace_.look(seen);
  trace_.grid(now, grid_fields());
  for (; findings_traced_ < checks_.findings.size(); ++findings_traced_) {
    trace_.line(now, "FINDING " + checks_.findings[findings_traced_]);
  }
  read_log(now, lines);
  world_faults(now);
  order_list_faults(now, seen);
  keep_trading(now);
  const bool quiet = !seen.pending && !seen.in_doubt && seen.open.empty();
  if (user_->step(now, seen.pending.has_value(), quiet)) {
    // 查仓位 starts the net position from 0 and stops every loop, and with them the clock: the
    // trader clicks 自动交易 at once, whatever fault of the world is in force.
    checks_.outside_trade();
    if (form_->ui.autotrade_btn.text() == "自动交易") {
      restart_clicked_at_ = now;
      ++restarts_;
      trace_.line(now, "click 自动交易 after 查仓位");
      form_->ui.autotrade_btn.click();
      form_->handlers.drain();
    }
  }
  next_session(now, quiet);
  retype_zero_limit(now, quiet);
}

// A new trading session by the clock, at the first moment no order is under way: the user
// types the position limits again, and at a new day's first session shares bought the day
// before become sellable. A booking that leaves the net position 600 or more long sets the
// short limit to 0 (600 short, the long limit), so the grid only trades back toward flat; on the
// HK/US client, whose buying power and sellable shares are those limits, it then trades one way
// only until the user types them again.
void Soak::next_session(double now, bool quiet) {
  if (!quiet || now < next_session_at_) return;
  const auto& sessions = market_.sessions();
  bool new_day = false;
  do {
    session_ = (session_ + 1) % sessions.size();
    new_day = new_day || session_ == 0;
    next_session_at_ += sessions[session_];
  } while (next_session_at_ <= now);
  if (new_day) {
    market_.account(*sim_).next_day();
    trace_.line(now, "next day");
  }
  market_.type_limits(*form_);
  trace_.line(now, "next session");
}

// On the HK/US client a limit the booking set to 0 is a buying power or a sellable of 0: the
// grid then trades one way only, away from flat, until the user types the limits again. The
// user who sees it does so five minutes later; each such stop is counted.
void Soak::retype_zero_limit(double now, bool quiet) {
  if (!market_.zero_limit_stops_one_way()) return;
  const auto& ui = form_->ui;
  if (ui.kongnum.text() != "0" && ui.duonum.text() != "0") {
    one_way_since_ = -1.0;
    return;
  }
  if (one_way_since_ < 0) one_way_since_ = now;
  if (!quiet || now - one_way_since_ < kOneWayNoticed) return;
  ++one_way_stops_;
  one_way_seconds_ += now - one_way_since_;
  one_way_since_ = -1.0;
  market_.type_limits(*form_);
  trace_.line(now, "limits typed again after a one-way stop");
}

// The next order meets a new draw.
void Soak::draw_plan() {
  OrderFaults faults = draw_.order();
  faults.plan.tag = ++plan_tag_;
  market_.account(*sim_).set_plan(faults.plan);
  user_->set_grid_plan(faults.plan);
  plans_[plan_tag_] = std::move(faults);
}

// Each order sent met the plan in force at its send; once the plan in force has met one, a new
// one is drawn.
void Soak::note_sent(const std::vector<platform::sim::SentOrder>& sent) {
  bool met = false;
  for (; sent_seen_ < sent.size(); ++sent_seen_) {
    const auto& [order, at, plan] = sent[sent_seen_];
    // The trader's own orders are none of the grid's.
    if (user_->manual_send(order.sent)) continue;
    const OrderFaults& faults = plans_.at(plan.tag);
    drawn_.push_back(faults.name);
    trace_.line(at, std::string("sent ") + (order.side == Side::buy ? "B " : "S ") +
                        std::to_string(order.price) + " " + std::to_string(order.quantity) + " (" +
                        faults.name + ")");
    using Accept = OrderFaults::Accept;
    if (faults.accept == Accept::after_check || faults.accept == Accept::after_cancels ||
        faults.accept == Accept::up_to_two_minutes) {
      // Taken 8 s or more after its send, an order is never in the account while its check
      // runs: a check that proves it was misled (a max-buy figure moved by the bid's tick).
      late_sends_[order.sent] = faults.accept == Accept::after_check;
    }
    last_sent_taken_in_time_ =
        faults.accept == Accept::now || faults.accept == Accept::within_check;
    unanswered_since_send_ = hung_until_ >= 0;
    last_accepted_at_ = at + plan.accept_after.value_or(0.0);
    last_sent_ = order.sent;
    last_sent_at_ = at;
    last_sent_buy_ = order.side == Side::buy;
    send_unchecked_ = true;
    armed_cover_.reset();
    if (faults.list_cover.at != ListCover::At::none) armed_cover_ = faults.list_cover;
    failed_at_ = -1.0;
    stalls_.sent(at);
    met = met || plan.tag == plan_tag_;
  }
  if (met) draw_plan();
}

// An order the broker took after the failed submission's cancels had looked for it: the
// program must find it, cancel it or book its fill.
void Soak::note_late(const std::vector<platform::sim::OpenOrder>& open, double now) {
  for (const auto& order : open) {
    if (late_sends_.erase(order.sent) == 0) continue;
    checks_.accepted_late(order.id, now);
    trace_.line(now, "accepted late " + std::to_string(order.id));
  }
}

// One the program left standing is cancelled as the user who finds it would: left open, it
// would stand beside every order that follows.
void Soak::cancel_left_standing(double now) {
  for (const std::uint64_t id : checks_.take_left_standing()) {
    trace_.line(now, "cancel left standing " + std::to_string(id));
    market_.account(*sim_).cancel(id);
  }
}

// The market stands at a level the grid may trade: its price has reached the grid's sell or buy
// distance from the base price (the market's price, not the program's reading of it: a price
// loop that stopped must not hide a stall), the position limits let the level's lot go, and the
// buying power or the sellable shares the program sizes by let at least a lot of 100 go.
bool Soak::at_tradeable_level() const {
  const auto& ui = form_->ui;
  const auto quote = sim_->market().peek(code_);
  const auto jijia = base::read_float(ui.jijia_txt.text());
  const auto sell_juli = base::read_float(ui.sellge_juli.text());
  const auto buy_juli = base::read_float(ui.buyge_juli.text());
  if (!quote || !jijia || !sell_juli || !buy_juli || *jijia <= 0) return false;
  const double up = (quote->ask1 - *jijia) / *jijia * 100;
  const double down = (quote->bid1 - *jijia) / *jijia * 100;
  const bool sell = up >= *sell_juli && *jijia <= quote->bid1;
  const bool buy = down <= *buy_juli && *jijia >= quote->ask1;
  if (!sell && !buy) return false;
  const auto net = base::read_int(ui.duokongnum_txt.text());
  const auto shortest = base::read_int(ui.kongnum.text());
  const auto longest = base::read_int(ui.duonum.text());
  const auto lot = base::read_int((buy ? ui.buyge_chouma : ui.sellge_chouma).text());
  if (!net || !shortest || !longest || !lot || *lot <= 0) return false;
  constexpr long long kLeastLot = 100;
  if (buy) {
    return *net + *lot <= *longest &&
           market_.buying_power(*sim_, *form_) / quote->bid1 >= static_cast<double>(kLeastLot);
  }
  return *net - *lot >= *shortest && market_.sellable(*sim_, *form_) >= kLeastLot;
}

// What the trace shows at a stall: the pending slot, the buttons, the last lines of the log and
// the grid's fields.
std::string Soak::stall_cause() const {
  const auto& ui = form_->ui;
  const auto pending = form::Tick::zongorder.snapshot();
  std::string cause = pending
                          ? "pending " + pending->direction + " " + std::to_string(pending->price) +
                                " " + std::to_string(pending->quantity)
                          : "nothing pending";
  cause += "; " + ui.autotrade_btn.text() + " " + ui.shuaxinxianjia.text() + " " +
           ui.querychengjiao_btn.text() + "; " + grid_fields() + "; last lines:";
  const auto lines = ui.messbox.lines();
  constexpr std::size_t kLastLines = 3;
  for (std::size_t i = lines.size() > kLastLines ? lines.size() - kLastLines : 0; i < lines.size();
       ++i) {
    cause += " | " + lines[i];
  }
  return cause;
}

// The grid pass's level and lots, for the trace.
std::string Soak::grid_fields() const {
  const auto& ui = form_->ui;
  return "grid base " + ui.jijia_txt.text() + " net " + ui.duokongnum_txt.text() + " held " +
         ui.dicang_txt.text() + " levels " + ui.sellge1.text() + "/" + ui.buyge1.text() + " lots " +
         ui.sellge_chouma.text() + "/" + ui.buyge_chouma.text() + " distances " +
         ui.sellge_juli.text() + "/" + ui.buyge_juli.text() + " limits " + ui.kongnum.text() + "/" +
         ui.duonum.text();
}

Look Soak::look(double now) {
  auto& account = market_.account(*sim_);
  Look look;
  look.now = now;
  // The trader's manual orders and their fills are outside what the grid traded.
  for (const auto& order : account.open_orders()) {
    if (order.code == code_ && !user_->manual_send(order.sent)) look.open.push_back(order);
  }
  look.pending = form::Tick::zongorder.snapshot();
  look.in_doubt = form::Tick::in_doubt.of(code_).has_value();
  look.watched_late = form::Tick::late_listings.of(code_).has_value();
  look.shown_net = base::read_int(form_->ui.duokongnum_txt.text());
  look.total = account.total(code_);
  look.sellable = account.sellable(code_);
  const auto fills = account.fills();
  user_->count_fills(fills);
  const auto manual = user_->manual_ids();
  for (const auto& fill : fills) {
    if (fill.code != code_ || manual.contains(fill.order)) continue;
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
    market_.cover_holdings(sim, false);
    unreadable_until_ = -1.0;
    cover_began_ = -1.0;
  }
  if (hung_until_ >= 0 && now >= hung_until_) {
    sim.desktop().set_answering(true);
    hung_until_ = -1.0;
  }
  if (now < next_world_at_) return;
  next_world_at_ = now + draw_.pause_before_world_fault();
  const WorldFault fault = draw_.world(market_.web_quotes());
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
      market_.cover_holdings(sim, true);
      if (unreadable_until_ < 0) cover_began_ = now;
      unreadable_until_ = now + fault.lasts;
      break;
    case K::order_list_unreadable:
      cover_order_list(now, fault.lasts, fault.reads);
      break;
    case K::client_hung:
      sim.desktop().set_answering(false);
      hung_until_ = now + fault.lasts;
      unanswered_since_send_ = true;
      break;
    case K::outside_trade:
      if (!outside_trade(fault.side)) return;
      break;
  }
  drawn_.push_back(fault.name);
  trace_.line(now, "fault " + fault.name);
}

// The lines since the last look: whether the last order's submission was proved (its broker
// took it in time, whatever its plan said) or failed; a stop for an order the list did not
// show; the rows a sweep cancelled.
void Soak::read_log(double now, const std::vector<std::string>& lines) {
  if (lines.size() < log_scanned_) log_scanned_ = 0;
  for (; log_scanned_ < lines.size(); ++log_scanned_) {
    const std::string& line = lines[log_scanned_];
    const auto late = late_sends_.find(sent_seen_);
    if (line.find("递交成功") != std::string::npos && late != late_sends_.end() && late->second) {
      late_sends_.erase(late);
    }
    if (line.find("递交失败") != std::string::npos && failed_at_ < 0) failed_at_ = now;
    count_failed_submission(now, line);
    if (line.find("未成交的委托在委托列表中找不到,停止自动交易") != std::string::npos) {
      ++checks_.counts.unlisted_stops;
    }
    const std::string swept = "撤销未跟踪的委托";
    if (const auto at = line.find(swept); at != std::string::npos) {
      checks_.counts.rows_swept += std::atol(line.c_str() + at + swept.size());
    }
  }
}

// A check's own line ends in "递交成功" or "递交失败" (the lines of the cancels that follow a
// failure say more), and it is the check of the last order sent if none came since that send:
// keys the client did not answer sent nothing to the broker. A failed check of an order the
// broker took in time that some check could have proved is a finding.
void Soak::count_failed_submission(double now, const std::string& line) {
  const bool failed = line.ends_with("递交失败");
  if (!failed && !line.ends_with("递交成功")) return;
  const bool of_last_send = send_unchecked_;
  send_unchecked_ = false;
  if (!failed) return;
  ++checks_.counts.failed_submissions;
  if (!of_last_send || !last_sent_taken_in_time_) return;
  auto& c = checks_.counts;
  if (unanswered_since_send_) {
    ++c.failed_unanswered;
    return;
  }
  if (const auto why = unprovable(line)) {
    ++(why->covered ? c.failed_covered : c.failed_other_order);
    trace_.line(now,
                std::string("failed check of an order taken in time, unprovable: ") + why->text);
    return;
  }
  checks_.taken_judged_failed(now, last_sent_at_, line);
}

// A sell's check reads the sellable shares of the holdings: covered, they read as nothing. A
// buy's reads the frozen funds against the figure before its keys: when another order moved
// them meanwhile, the rise is that order's as much as this one's. A buy filled in part before
// the reading is told by the total besides, which covered holdings keep unread, and which
// another buy standing beside it could have moved as well.
std::optional<Soak::Unprovable> Soak::unprovable(const std::string& line) const {
  const bool covered = cover_began_ >= 0;
  if (!last_sent_buy_) {
    // From the first reading that could see the order taken to the last, which read nothing.
    const double from = std::max(last_accepted_at_, last_sent_at_ + kEntryPause);
    if (covered && cover_began_ <= from + kLookSlack &&
        line.find("后可用读不出") != std::string::npos) {
      return Unprovable{true, "the holdings figures were covered"};
    }
    return std::nullopt;
  }
  const std::string head = "前冻结";
  const auto at = line.find(head);
  const auto end = line.find(',', at);
  if (at == std::string::npos || end == std::string::npos) return std::nullopt;
  const auto before = base::read_float(line.substr(at + head.size(), end - at - head.size()));
  if (!before) return std::nullopt;
  auto& account = market_.account(*sim_);
  const auto sent = account.sent();
  if (last_sent_ < 1 || last_sent_ > sent.size()) return std::nullopt;
  const auto& order = sent[last_sent_ - 1].order;
  if (frozen_.moved_by_another(*before, last_sent_at_, order.id)) {
    return Unprovable{false,
                      "another order moved the frozen funds after the figure before its keys"};
  }
  long long part = 0;
  for (const auto& fill : account.fills()) {
    if (order.id != 0 && fill.order == order.id) part += fill.quantity;
  }
  if (part <= 0 || part >= order.quantity) return std::nullopt;
  if (std::llround(*before * 100.0) != 0) {
    return Unprovable{false, "a part filled before the reading, beside another buy standing"};
  }
  if (covered) {
    return Unprovable{true,
                      "a part filled before the reading while the holdings figures were covered"};
  }
  return std::nullopt;
}

// The order list cover the last order drew falls due at a place where a cancel sweep reads the
// list: the failed submission's cancels (its line "递交失败" comes just before them), the
// sweep some seconds after that, or the timeout cancel.
void Soak::order_list_faults(double now, const Look& seen) {
  if (list_covered_until_ >= 0 && now >= list_covered_until_) {
    market_.mend_order_list(*sim_);
    list_covered_until_ = -1.0;
    trace_.line(now, "order list read right again");
  }
  if (!armed_cover_) return;
  const ListCover& cover = *armed_cover_;
  using At = ListCover::At;
  const double timeout = timeouts_[static_cast<std::size_t>(cover.timeout_field)];
  const bool due =
      (cover.at == At::check_cancels && failed_at_ >= 0) ||
      (cover.at == At::later_sweep && failed_at_ >= 0 && now >= failed_at_ + cover.after) ||
      (cover.at == At::timeout_cancel && seen.pending &&
       now - seen.pending->submit_time >= timeout - 1.0);
  if (!due) return;
  cover_order_list(now, cover.lasts, cover.reads);
  armed_cover_.reset();
}

void Soak::cover_order_list(double now, double lasts, ListCover::Reads reads) {
  market_.fault_order_list(*sim_, reads);
  list_covered_until_ = std::max(list_covered_until_, now + lasts);
  const char* what = reads == ListCover::Reads::blank        ? "reads blank"
                     : reads == ListCover::Reads::other_code ? "reads another code"
                                                             : "covered";
  trace_.line(now, std::string("order list ") + what + " for " + std::to_string(lasts) + " s");
}

// Only between orders: during one, a move by the order's quantity is a fill to the watcher (or,
// while the code is in doubt or watched for a late listing after a failed submission, to the
// sweep that books it), which nothing the program reads can tell apart. An order entry holds the
// client input from the total it reads before the order to the end of its submission check, and
// publishes the order before it lets go: holding the input while nothing is pending or open keeps
// the trade out of every order's life.
bool Soak::outside_trade(platform::sim::Side side) {
  std::unique_lock input(drivers::client_input_lock(), std::try_to_lock);
  if (!input || !form::Tick::zongorder.empty() || form::Tick::in_doubt.of(code_) ||
      form::Tick::late_listings.of(code_)) {
    return false;
  }
  auto& account = market_.account(*sim_);
  for (const auto& order : account.open_orders()) {
    if (order.code == code_) return false;
  }
  account.outside_trade(code_, side, 100);
  checks_.outside_trade();
  return true;
}

// A failing quote stops the price loop and automatic trading with it; once quotes come again
// the user starts automatic trading again. A stop for an order the client's list did not show
// tells the user to check the list: the user starts again once it shows the orders right.
void Soak::keep_trading(double now) {
  if (quote_error_until_ >= 0) return;
  if (list_covered_until_ >= 0) {
    start_while_list_misreads(now);
    return;
  }
  misread_clicks_ = 0;
  stops_answered_ = checks_.counts.unlisted_stops;
  if (form_->ui.autotrade_btn.text() != "自动交易") return;
  if (restart_clicked_at_ >= 0 && now - restart_clicked_at_ < kRestartWait) return;
  restart_clicked_at_ = now;
  if (cancel_unseen_by_hand(now)) return;
  ++restarts_;
  trace_.line(now, "click 自动交易");
  form_->ui.autotrade_btn.click();
}

// Not every user checks the list before starting again: while it still misreads, this one
// clicks 自动交易 after each stop's line, up to three times. Each start must be refused with the
// line again, the order kept pending, and no second order of the code entered beside it.
void Soak::start_while_list_misreads(double now) {
  if (misread_clicks_ >= kMisreadClicks || checks_.counts.unlisted_stops <= stops_answered_) return;
  if (form_->ui.autotrade_btn.text() != "自动交易") return;
  if (restart_clicked_at_ >= 0 && now - restart_clicked_at_ < kRestartWait) return;
  stops_answered_ = checks_.counts.unlisted_stops;
  restart_clicked_at_ = now;
  ++misread_clicks_;
  ++misread_starts_;
  trace_.line(now, "click 自动交易 while the order list misreads");
  form_->ui.autotrade_btn.click();
}

// Starts refused again and again while the list reads right: the order the program keeps is
// nowhere in the client (the broker never took it, and its check proved it by chance). The user
// who looks finds none and clicks 撤本代码, which lets the program give it up.
bool Soak::cancel_unseen_by_hand(double now) {
  const long stops = checks_.counts.unlisted_stops;
  const auto held = form::Tick::zongorder.snapshot();
  const bool refused = held && held->unlisted && stops > stops_at_click_;
  refused_in_row_ = refused ? refused_in_row_ + 1 : 0;
  stops_at_click_ = stops;
  if (refused_in_row_ < kRefusalsBeforeCancel) return false;
  refused_in_row_ = 0;
  ++cancels_by_hand_;
  trace_.line(now, "click 撤本代码");
  form_->ui.liuyidan_btn.click();
  // 撤本代码 stops every loop, and with them the clock: 自动交易 follows at once.
  restart_clicked_at_ = -1.0;
  return true;
}

int Soak::report(double real_seconds, bool finished) {
  const Counts& c = checks_.counts;
  auto& out = std::cout;
  out << "zolvane-soak " << market_.name() << " seed " << options_.seed << ": " << c.orders
      << " orders in the account, " << c.decisions << " decisions, " << c.fills << " fills, "
      << sim_->clock().now() - started_at_ << " s simulated in " << real_seconds << " s\n";
  out << "duplicates " << c.duplicates << "\nuntracked " << c.untracked << "\nbooking drift "
      << c.booking_drift << "\nstale trading " << c.stale_trading << "\nstalls " << c.stalls
      << "\n";
  out << "accepted after the failed submission's cancels " << c.accepted_after_cancels
      << ", of them left standing untracked " << c.untracked_late
      << " (each cancelled by the soak once it had stood one timeout period)\n";
  out << "orders the list did not show, kept pending while automatic trading stopped "
      << c.unlisted_stops << "\nrows of the code cancelled by the sweeps for late listings "
      << c.rows_swept << "\n";
  out << "parts filled then cancelled, counted into the net position " << c.parts_counted << "\n";
  out << "automatic trading started again after it stopped " << restarts_ << " times\n";
  out << "submissions failed " << c.failed_submissions << ", of them taken by the broker in time "
      << c.failed_taken << "; besides, taken "
      << "where no check can prove them: " << c.failed_unanswered
      << " while the client did not answer, " << c.failed_covered
      << " while the holdings figures were covered (a sell's sellable shares, the total of a buy "
         "filled in part), "
      << c.failed_other_order
      << " buys whose frozen funds another order moved after the figure before the keys, or "
         "filled in part beside another buy\n";
  out << "自动交易 clicked while the order list still misread " << misread_starts_
      << " times (each start refused, the order kept pending)\n";
  out << "撤本代码 clicked after starts refused while the order list read right "
      << cancels_by_hand_ << " times\n";
  if (market_.zero_limit_stops_one_way()) {
    out << "one-way stops (a limit at 0 is the buying power or the sellable the grid sizes by) "
        << one_way_stops_ << ", " << one_way_seconds_
        << " s in all, each ended by typing the limits\n";
  }
  user_->report(out);
  std::map<std::string, long> faults;
  for (const auto& name : drawn_) ++faults[name];
  out << "faults drawn:";
  for (const auto& [name, n] : faults) out << " " << name << " " << n << ";";
  out << "\n";
  for (const auto& finding : checks_.findings) out << "  " << finding << "\n";
  if (!finished) out << "the time ran out before " << options_.orders << " orders\n";
  out << "replay: zolvane-soak --market " << market_.name() << " --seed " << options_.seed
      << " --orders " << options_.orders << " --speed " << options_.clock_speed;
  if (options_.cash) out << " --cash " << base::num_text(*options_.cash);
  out << "\n";
  const bool clean = c.duplicates == 0 && c.untracked == 0 && c.booking_drift == 0 &&
                     c.stale_trading == 0 && c.stalls == 0 && c.untracked_late == 0;
  if (!clean) return 1;
  return finished ? 0 : 3;
}

}  // namespace soak
