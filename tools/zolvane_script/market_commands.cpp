// Commands of the simulated market and its local quote server for the headless driver.
//
//   market path CODE P1 P2 ...   CODE's last price takes P1, P2, ... in turn, one step after each
//                                quote request, and stays at the last (previous close: P1)
//   market walk CODE START [SEED]
//                                a random walk from START, one price step a second of the clock
//   market fail on|off|empty     the quote server answers HTTP 500 (on), an empty body (empty),
//                                or as the service does (off)
//   market stall SECONDS         the quote server answers nothing for SECONDS (real time); 0
//                                ends a stall
//   market quote CODE            prints CODE as the market stands, moving nothing:
//                                "CODE NAME now=P ask1=P bid1=P close=P turnover=N volume=M",
//                                or "CODE no quote"

#include <ostream>
#include <string>
#include <vector>

#include "base/number_parse.h"
#include "base/number_text.h"
#include "platform/sim/sim_quote_server.h"
#include "session.h"

namespace {

using script::Session;
using script::UsageError;

double price(const std::string& text) {
  const auto value = base::read_float(text);
  if (!value || *value <= 0) throw UsageError("not a price: " + text);
  return *value;
}

void path(Session& s, const std::vector<std::string>& args) {
  script::need(args, 2, "market path CODE P1 [P2 ...]");
  std::vector<double> prices;
  for (std::size_t i = 1; i < args.size(); ++i) prices.push_back(price(args[i]));
  s.sim.market().set_path(args[0], std::move(prices));
}

void walk(Session& s, const std::vector<std::string>& args) {
  script::need(args, 2, "market walk CODE START [SEED]");
  unsigned seed = 1;
  if (args.size() >= 3) {
    const auto value = base::read_int(args[2]);
    if (!value || *value < 0) throw UsageError("not a seed: " + args[2]);
    seed = static_cast<unsigned>(*value);
  }
  s.sim.market().set_random_walk(args[0], price(args[1]), seed);
}

void fail(Session& s, const std::vector<std::string>& args) {
  script::need(args, 1, "market fail on|off|empty");
  using platform::sim::QuoteServerFailure;
  const std::string& how = args[0];
  if (how != "on" && how != "off" && how != "empty") {
    throw UsageError("usage: market fail on|off|empty");
  }
  s.sim.quote_server().set_failure(how == "on"      ? QuoteServerFailure::status_500
                                   : how == "empty" ? QuoteServerFailure::empty_body
                                                    : QuoteServerFailure::none);
}

void stall(Session& s, const std::vector<std::string>& args) {
  script::need(args, 1, "market stall SECONDS");
  const auto seconds = base::read_float(args[0]);
  if (!seconds || *seconds < 0) throw UsageError("not a number of seconds: " + args[0]);
  s.sim.quote_server().stall(*seconds);
}

void quote(Session& s, const std::vector<std::string>& args) {
  script::need(args, 1, "market quote CODE");
  const auto q = s.sim.market().peek(args[0]);
  if (!q) {
    s.out << args[0] << " no quote\n";
    return;
  }
  using base::num_text;
  s.out << args[0] << ' ' << q->name << " now=" << num_text(q->now) << " ask1=" << num_text(q->ask1)
        << " bid1=" << num_text(q->bid1) << " close=" << num_text(q->close)
        << " turnover=" << q->turnover << " volume=" << num_text(q->volume) << '\n';
}

const bool registered = script::register_command("market path", path) &&
                        script::register_command("market walk", walk) &&
                        script::register_command("market fail", fail) &&
                        script::register_command("market stall", stall) &&
                        script::register_command("market quote", quote);

}  // namespace
