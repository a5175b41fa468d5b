// The broker behind the simulated clients: how the orders they send are taken, filled and
// cancelled, trades made outside them, the next trading day, and how the A-share client's
// labels show their figures. Delays are seconds of the simulated clock; what falls due has
// happened by the next time anything looks at the account.
//
//   sim accept CLIENT now|SECONDS|never  orders sent from now on stand in the account at
//                                        once, SECONDS later, or never
//   sim fill CLIENT none|STAGE...        how the orders accepted from now on fill: each STAGE
//                                        "[SECONDS:]PERCENT%" fills that share of the order's
//                                        quantity SECONDS after its acceptance (0 when not
//                                        given): "100%" fills whole at once, "30% 50:70%" 30 %
//                                        at once and the rest 50 s later; none: not filled
//   sim fill CLIENT market [SEED]        the orders accepted from now on fill as the market
//                                        reaches their price, now and then in part (drawn
//                                        from SEED, 1 when not given)
//   sim fill CLIENT now [SHARES]         fills the newest open order now, whole or SHARES of it
//   sim cancel CLIENT now|SECONDS|never  how cancels requested from now on are carried out;
//                                        an order may still fill while its cancel waits
//   sim external CLIENT CODE B|S SHARES  a trade outside the client: the total moves by SHARES
//   sim nextday CLIENT                   the next trading day: every share held is sellable
//   sim marks on|off                     the A-share client's labels show their figures with
//                                        thousands commas, blanks, "%" and U+BE90, or plain
//   sim cover CLIENT on|off              a window of another program covers the figures of
//                                        the client's holdings list (the codes still show)
//   sim coverorders CLIENT on|off        a window of another program covers the client's
//                                        order list: no capture of it can be made
//   sim ordercodes CLIENT own|blank|CODE the code cells of the client's order list show the
//                                        orders' own codes, blank cells, or CODE (rows that
//                                        read wrong)
//
// The A-share account does not let shares bought today be sold before "sim nextday"; the
// HK/US account does. A code whose last share is sold has no row in the holdings list.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/text.h"
#include "platform/sim/market_fills.h"
#include "session.h"

namespace script {

namespace {

using platform::sim::BrokerPlan;
using platform::sim::FillStage;
using platform::sim::Side;

// "now" (0), a number of seconds, or "never" (nothing).
std::optional<double> delay_of(const std::string& word) {
  if (word == "now") return 0.0;
  if (word == "never") return std::nullopt;
  const double seconds = decimal_number(word);
  if (seconds < 0) throw UsageError("not a delay: " + word);
  return seconds;
}

Side side_of(const std::string& word) {
  if (word == "B") return Side::buy;
  if (word == "S") return Side::sell;
  throw UsageError("not a direction B or S: " + word);
}

// "[SECONDS:]PERCENT%".
FillStage stage_of(const std::string& word) {
  if (word.empty() || word.back() != '%') throw UsageError("not a fill stage: " + word);
  const auto parts = base::split(word.substr(0, word.size() - 1), ":");
  if (parts.size() > 2) throw UsageError("not a fill stage: " + word);
  FillStage stage;
  stage.after = parts.size() == 2 ? decimal_number(parts[0]) : 0.0;
  stage.percent = decimal_number(parts.back());
  if (stage.after < 0 || stage.percent <= 0 || stage.percent > 100) {
    throw UsageError("not a fill stage: " + word);
  }
  return stage;
}

void accept(Session& s, const std::vector<std::string>& args) {
  need(args, 2, "sim accept CLIENT now|SECONDS|never");
  auto& account = sim_account(s, args[0]);
  BrokerPlan plan = account.plan();
  plan.accept_after = delay_of(args[1]);
  account.set_plan(plan);
}

void fill_now(Session& s, platform::sim::SimAccount& account,
              const std::vector<std::string>& args) {
  const auto newest = account.newest_order();
  if (!newest) throw UsageError("no open order to fill");
  const long long shares = args.size() > 2 ? whole_number(args[2]) : newest->quantity;
  if (!account.fill(newest->id, shares)) s.out << "refused\n";
}

void fill(Session& s, const std::vector<std::string>& args) {
  need(args, 2, "sim fill CLIENT none|market [SEED]|now [SHARES]|STAGE...");
  auto& account = sim_account(s, args[0]);
  if (args[1] == "now") {
    fill_now(s, account, args);
    return;
  }
  BrokerPlan plan = account.plan();
  plan.fills.clear();
  plan.market = nullptr;
  if (args[1] == "market") {
    const auto seed = args.size() > 2 ? whole_number(args[2]) : 1;
    plan.market =
        std::make_shared<platform::sim::MarketFills>(s.sim.market(), static_cast<unsigned>(seed));
  } else if (args[1] != "none") {
    for (std::size_t i = 1; i < args.size(); ++i) plan.fills.push_back(stage_of(args[i]));
  }
  account.set_plan(plan);
}

void cancel(Session& s, const std::vector<std::string>& args) {
  need(args, 2, "sim cancel CLIENT now|SECONDS|never");
  auto& account = sim_account(s, args[0]);
  BrokerPlan plan = account.plan();
  plan.cancel_after = delay_of(args[1]);
  account.set_plan(plan);
}

void external(Session& s, const std::vector<std::string>& args) {
  need(args, 4, "sim external CLIENT CODE B|S SHARES");
  if (!sim_account(s, args[0]).outside_trade(args[1], side_of(args[2]), whole_number(args[3]))) {
    throw UsageError("not a number of shares above 0: " + args[3]);
  }
}

void nextday(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "sim nextday CLIENT");
  sim_account(s, args[0]).next_day();
}

void marks(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "sim marks on|off");
  if (args[0] != "on" && args[0] != "off") throw UsageError("sim marks on|off");
  const auto client = s.sim.vizezaz();
  if (!client) throw UsageError("the A-share client is not running");
  client->set_label_marks(args[0] == "on");
}

// Runs `act` on the client named `name`.
template <typename Act>
void on_client(Session& s, const std::string& name, Act act) {
  if (name == "vizezaz" && s.sim.vizezaz()) {
    act(*s.sim.vizezaz());
  } else if (name == "huasheng" && s.sim.huasheng()) {
    act(*s.sim.huasheng());
  } else {
    throw UsageError("no such client running: " + name);
  }
}

// Runs `cover` on the client named by args[0] with the switch args[1].
template <typename Cover>
void switch_cover(Session& s, const std::vector<std::string>& args, const char* usage,
                  Cover cover) {
  need(args, 2, usage);
  if (args[1] != "on" && args[1] != "off") throw UsageError(usage);
  const bool on = args[1] == "on";
  on_client(s, args[0], [&](auto& client) { cover(client, on); });
}

void cover(Session& s, const std::vector<std::string>& args) {
  switch_cover(s, args, "sim cover CLIENT on|off",
               [](auto& client, bool on) { client.set_figures_covered(on); });
}

void cover_orders(Session& s, const std::vector<std::string>& args) {
  switch_cover(s, args, "sim coverorders CLIENT on|off",
               [](auto& client, bool on) { client.set_order_list_covered(on); });
}

void order_codes(Session& s, const std::vector<std::string>& args) {
  need(args, 2, "sim ordercodes CLIENT own|blank|CODE");
  const std::optional<std::string> shown = args[1] == "own"     ? std::nullopt
                                           : args[1] == "blank" ? std::optional<std::string>("")
                                                                : args[1];
  on_client(s, args[0], [&](auto& client) { client.set_order_codes_shown(shown); });
}

const bool registered =
    register_command("sim accept", accept) && register_command("sim fill", fill) &&
    register_command("sim cancel", cancel) && register_command("sim external", external) &&
    register_command("sim nextday", nextday) && register_command("sim marks", marks) &&
    register_command("sim cover", cover) && register_command("sim coverorders", cover_orders) &&
    register_command("sim ordercodes", order_codes);

}  // namespace

}  // namespace script
