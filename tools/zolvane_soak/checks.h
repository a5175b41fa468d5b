#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "form/tick.h"
#include "platform/sim/sim_account.h"
#include "trading/decision_log.h"

namespace soak {

// What the soak counts. The first five and `untracked_late` must stay 0.
struct Counts {
  long duplicates = 0;
  long untracked = 0;
  long booking_drift = 0;
  long stale_trading = 0;
  long stalls = 0;
  // Orders accepted after the failed submission's cancels had run: counted apart, and of them
  // those the program left standing untracked.
  long accepted_after_cancels = 0;
  long untracked_late = 0;
  // Orders part filled, then cancelled: the part is counted into the net position, and the
  // drift comparison goes on through them.
  long parts_counted = 0;
  // Timeout cancels that found no row of an order the client took in a list they read (rows
  // read blank or as another code): the order kept pending, automatic trading stopped.
  long unlisted_stops = 0;
  // Rows of the code the sweeps of a code in doubt or watched for a late listing cancelled.
  long rows_swept = 0;
  // Submissions whose check logged them failed, and of them those the broker had taken in
  // time for the check (its plan accepted them at once or within the check): each of those is
  // an order read as failed though it stood: a finding, not a failed run, since on a loaded
  // machine every reading of a check can fail with no fault drawn. Counted apart, since no check
  // can prove them: those taken while the client did not answer; those whose figure a window
  // over the holdings kept unread (a sell's sellable shares, the total of a buy filled in part
  // before the reading); and buys whose frozen funds another order of the account moved
  // between the figure read before the keys and the check, or filled in part beside another
  // buy, whose own part fill would look the same.
  long failed_submissions = 0;
  long failed_taken = 0;
  long failed_unanswered = 0;
  long failed_covered = 0;
  long failed_other_order = 0;
  long decisions = 0;
  long orders = 0;
  long fills = 0;
};

// What the checks see of the program and of the account at one moment.
struct Look {
  double now = 0.0;
  std::vector<platform::sim::OpenOrder> open;  // the code's open orders
  std::optional<form::PendingOrder> pending;   // what the pending slot holds
  // The code is in doubt: the sweep that clears it may still book a failed order's fill.
  bool in_doubt = false;
  // The code is watched for a failed order's late listing: a sweep before the next order, or
  // the last one when the watch runs out, cancels it.
  bool watched_late = false;
  std::optional<long long> shown_net;  // duokongnum_txt, when it reads
  long long filled_net = 0;            // the code's fills in the account, signed
  long long total = 0, sellable = 0;   // the code's holding in the account
  std::size_t fills = 0;
  std::map<std::uint64_t, long long> filled;  // shares filled, by order
};

// The four checks against the simulated account, the truth, run after every event.
class Checks {
 public:
  // One timeout period, in simulated seconds: an order open that long with nothing pending is
  // untracked.
  void set_timeout_period(double seconds) { untracked_after_ = seconds; }
  // The clock's time at the start, for the findings' times.
  void set_origin(double now) { origin_ = now; }

  void look(const Look& look);
  void decided(const std::vector<trading::Decision>& decisions);
  void stalled(double now, const std::string& finding);
  // The check's line `line` judged failed the order sent at `sent_at`, which the broker took in
  // time and a check could have proved. Counted in `failed_taken`.
  void taken_judged_failed(double now, double sent_at, const std::string& line);
  // An order the broker took after the failed submission's cancels had looked for it: no
  // duplicate of the program's next order, but the program must find it, cancel it or book its
  // fill, within one timeout period. Counted in `accepted_after_cancels`.
  void accepted_late(std::uint64_t id, double now);
  // The late acceptances the program has left standing untracked since the last call (each
  // counted once in `untracked_late`): the user who finds them cancels them.
  std::vector<std::uint64_t> take_left_standing();
  // A trade outside the program moves the total the fill watcher judges by: one during an
  // order (the soak cannot tell when the trading loop is about to enter one) can pass for its
  // fill or hide it. The booked net starts again from the account once everything settles.
  void outside_trade() { rebase_ = true; }

  Counts counts;
  std::vector<std::string> findings;

 private:
  void check_duplicates(const Look& look, const std::vector<platform::sim::OpenOrder>& mine);
  void check_untracked(const Look& look, const std::vector<platform::sim::OpenOrder>& mine);
  void check_booking(const Look& look, bool settled);
  void check_late(const Look& look);
  // Counts the orders part filled and then cancelled: their parts are in the net position, so
  // the booked net is compared through them.
  void note_closed(const Look& look, const std::vector<platform::sim::OpenOrder>& open);

  // A time of the clock from the start ("12.3 s"), and one that heads a finding ("12.3 s: ").
  std::string time(double now) const;
  std::string at(double now) const;

  double untracked_after_ = 20.0;
  double origin_ = 0.0;
  std::set<std::uint64_t> seen_;
  std::map<std::uint64_t, long long> quantity_;  // open orders: their size
  std::map<std::uint64_t, double> late_;         // late acceptances still open, since when
  std::vector<std::uint64_t> left_standing_;
  std::map<std::uint64_t, double> unwatched_since_;
  std::set<std::uint64_t> reported_untracked_;
  bool doubled_ = false;
  long long offset_ = 0;  // booked net less filled net that is not drift
  bool rebase_ = false;
  std::size_t last_fills_ = 0;
  double settled_since_ = -1.0;
  bool drifting_ = false;
};

}  // namespace soak
