#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "control/myform.h"
#include "market.h"
#include "platform/sim/sim_platform.h"
#include "trace_file.h"

namespace soak {

// The mark the broker keeps with the orders sent while the user's manual order goes in.
constexpr std::uint64_t kManualPlanTag = 0xFFFF'FFFF'0000'0001ULL;

// What the trader did beside the grid.
struct ManualCounts {
  long clicks = 0;           // 买入 and 卖出
  long orders = 0;           // of them, orders the client sent
  long fills = 0;            // fills of those orders
  long long filled = 0;      // shares, either way
  long cancelled = 0;        // left standing a while, then cancelled in the client
  long changes_refused = 0;  // a change of the code-list entry or 查仓位 while the grid's order
                             // was pending, refused with its line
  long changes_made = 0;     // 查仓位 with nothing pending (and a change that came through)
  // A change tried while the grid's order was pending that came through: the order had settled
  // by the time the change was handled.
  long changes_settled_first = 0;
};

// The trader who uses the window beside the grid now and then: a manual buy or sell of the
// form's quantity, at an own price (自定价) near the market or at the best price, cancelled in
// the client once it has stood a while; a change of the code-list entry or a 查仓位 while the
// grid's order is pending (each must be refused with its line, the order still tracked); a
// 查仓位 while nothing is, after which the trader types the limits again. A manual order and
// its fills are the trader's, never the grid's: the checks see neither.
class ManualUser {
 public:
  ManualUser(unsigned seed, const Market& market, platform::sim::SimPlatform& sim,
             control::myForm& form, TraceFile& trace);

  // The grid's plan in force, to set back after each manual order.
  void set_grid_plan(const platform::sim::BrokerPlan& plan) { grid_plan_ = plan; }
  // One look, with the grid's order pending or not and nothing under way at all. True when the
  // user made a change that starts the grid afresh: the net position shown starts again from 0
  // and the loops were stopped.
  bool step(double now, bool pending, bool quiet);
  // Whether the send at that place in the account's `sent()` (from 1) was a manual order.
  bool manual_send(std::size_t sent) const { return sends_.contains(sent); }
  // The ids the broker gave the manual orders it took.
  std::set<std::uint64_t> manual_ids() const;
  // The fills of the account so far, for the manual orders' counts.
  void count_fills(const std::vector<platform::sim::Fill>& fills);

  const ManualCounts& counts() const { return counts_; }
  void report(std::ostream& out) const;

 private:
  void place(double now);
  void change(double now, bool pending);
  void cancel_standing(double now);
  double uniform(double low, double high);

  const Market& market_;
  platform::sim::SimPlatform& sim_;
  control::myForm& form_;
  TraceFile& trace_;
  std::mt19937 rng_;
  platform::sim::BrokerPlan grid_plan_;
  double next_order_at_ = -1.0;
  double next_change_at_ = -1.0;
  std::set<std::size_t> sends_;                 // manual sends, by their place in `sent()`
  std::map<std::size_t, double> cancel_after_;  // manual sends still to cancel, and when
  std::size_t fills_counted_ = 0;
  ManualCounts counts_;
};

}  // namespace soak
