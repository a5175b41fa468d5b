#include "faults.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace soak {

namespace {

// How strongly the price walk is drawn back toward its centre, at its reach.
constexpr double kPull = 0.04;

}  // namespace

double FaultDraw::uniform(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(rng_);
}

int FaultDraw::pick(const std::vector<int>& weights) {
  return std::discrete_distribution<int>(weights.begin(), weights.end())(rng_);
}

OrderFaults FaultDraw::order() {
  using A = OrderFaults::Accept;
  using F = OrderFaults::Filling;
  OrderFaults f;
  f.accept = static_cast<A>(pick({58, 12, 10, 6, 8, 6}));
  f.filling = static_cast<F>(pick({55, 20, 17, 8}));
  auto& plan = f.plan;
  switch (f.accept) {
    case A::now:
      plan.accept_after = 0.0;
      f.name = "accept now";
      break;
    case A::within_check:
      plan.accept_after = uniform(0.1, 0.4);
      f.name = "accept late";
      break;
    case A::never:
      plan.accept_after = std::nullopt;
      f.name = "accept never";
      break;
    case A::after_check:
      // After the submission check gave up, about when its cancels look for it.
      plan.accept_after = uniform(1.0, 3.0);
      f.name = "accept after the check";
      break;
    case A::after_cancels:
      // Long after the failed submission's cancels have looked for it and found nothing.
      plan.accept_after = uniform(8.0, 12.0);
      f.filling = F::none;
      f.name = "accept after the cancels";
      break;
    case A::up_to_two_minutes:
      // After the sweep of the code in doubt, while the grid goes on trading: only the sweeps
      // before its next orders and the last one two minutes after the failure look for it.
      plan.accept_after = uniform(12.0, 118.0);
      f.filling = F::none;
      f.name = "accept up to two minutes late";
      break;
  }
  switch (f.filling) {
    case F::whole:
      plan.fills = {{uniform(0.5, 5.0), 100.0}};
      f.name += ", fill whole";
      break;
    case F::staged:
      plan.fills = {{uniform(0.3, 2.0), 30.0}, {uniform(4.0, 15.0), 100.0}};
      f.name += ", fill in stages";
      break;
    case F::none:
      f.name += ", no fill";
      break;
    case F::partial_then_cancel:
      plan.fills = {{uniform(0.3, 2.0), 40.0}};
      f.name += ", part filled then cancelled";
      break;
  }
  f.list_cover = list_cover();
  const char* reads = f.list_cover.reads == ListCover::Reads::blank        ? "rows blank"
                      : f.list_cover.reads == ListCover::Reads::other_code ? "rows of another code"
                                                                           : "unreadable";
  switch (f.list_cover.at) {
    case ListCover::At::none:
      break;
    case ListCover::At::check_cancels:
      f.name += std::string(", order list ") + reads + " at the failed check's cancels";
      break;
    case ListCover::At::later_sweep:
      f.name += std::string(", order list ") + reads + " at a sweep after the failed check";
      break;
    case ListCover::At::timeout_cancel:
      f.name += std::string(", order list ") + reads + " at timeout" +
                std::to_string(f.list_cover.timeout_field + 1);
      break;
  }
  // The broker carries out a cancel at once: one carried out later than the timeout cancel's
  // pause leaves the order standing when the next one goes in, which no reading of the program
  // can see (see the README).
  plan.cancel_after = 0.0;
  return f;
}

ListCover FaultDraw::list_cover() {
  using At = ListCover::At;
  ListCover c;
  c.at = static_cast<At>(pick({64, 12, 12, 12}));
  if (c.at != At::none) c.reads = static_cast<ListCover::Reads>(pick({2, 1, 1}));
  switch (c.at) {
    case At::none:
      break;
    case At::check_cancels:
      c.lasts = uniform(1.0, 6.0);
      break;
    case At::later_sweep:
      // A sweep of a code in doubt comes at least 10 s after the failure.
      c.after = uniform(9.0, 12.0);
      c.lasts = uniform(2.0, 8.0);
      break;
    case At::timeout_cancel:
      c.timeout_field = pick({1, 1, 1});
      c.lasts = uniform(2.0, 10.0);
      break;
  }
  return c;
}

WorldFault FaultDraw::world(bool web_quotes) {
  using K = WorldFault::Kind;
  WorldFault w;
  // Quotes read off the client's screen know no quote server.
  const int quote_weight = web_quotes ? 20 : 0;
  w.kind = static_cast<K>(pick({quote_weight, quote_weight, 30, 10, 20, 20}));
  switch (w.kind) {
    case K::quote_error:
      w.lasts = uniform(0.5, 4.0);
      w.empty_answer = pick({1, 1}) == 0;
      w.name = "quote server error";
      break;
    case K::quote_stall:
      w.lasts = uniform(1.0, 5.0);
      w.name = "quote server stall";
      break;
    case K::ocr_failure:
      w.lasts = uniform(2.0, 12.0);
      w.name = "holdings unreadable";
      break;
    case K::client_hung:
      w.lasts = uniform(1.0, 6.0);
      w.name = "client not answering";
      break;
    case K::order_list_unreadable:
      w.lasts = uniform(2.0, 12.0);
      w.reads = static_cast<ListCover::Reads>(pick({2, 1, 1}));
      w.name = w.reads == ListCover::Reads::blank        ? "order list rows blank"
               : w.reads == ListCover::Reads::other_code ? "order list rows of another code"
                                                         : "order list unreadable";
      break;
    case K::outside_trade:
      w.side = pick({1, 1}) == 0 ? platform::sim::Side::buy : platform::sim::Side::sell;
      w.name = "outside trade";
      break;
  }
  return w;
}

double FaultDraw::pause_before_world_fault() { return uniform(10.0, 60.0); }

std::vector<double> FaultDraw::price_path(double centre, double tick, long long reach,
                                          std::size_t steps) {
  std::vector<double> path;
  path.reserve(steps);
  long long offset = 0;  // in ticks from the centre
  for (std::size_t i = 0; i < steps; ++i) {
    // The farther from the centre, the likelier an extra step back toward it. A walk that rests
    // at a bound lets the grid trade one way only: each bounce off it reaches the next sell
    // level, while the next buy level lies beyond the bound. The pull is weak enough that the
    // walk wanders a third of its reach either way in a quarter of an hour: a grid whose base
    // was left far from the centre (at a position limit) is reached again.
    const auto far = static_cast<double>(std::llabs(offset)) / static_cast<double>(reach);
    if (uniform(0.0, 1.0) < kPull * far) offset -= offset > 0 ? 1 : -1;
    offset += pick({1, 2, 3, 2, 1}) - 2;
    offset = std::clamp(offset, -reach, reach);
    path.push_back(std::round((centre + static_cast<double>(offset) * tick) * 1000.0) / 1000.0);
  }
  return path;
}

}  // namespace soak
