#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "checks.h"
#include "control/myform.h"
#include "faults.h"
#include "frozen_watch.h"
#include "manual_user.h"
#include "market.h"
#include "platform/sim/sim_platform.h"
#include "stalls.h"
#include "trace_file.h"

namespace soak {

struct Options {
  std::string market = "A股";
  unsigned seed = 1;
  long orders = 50;
  double clock_speed = 20.0;
  double real_seconds = 170.0;  // the run ends here even short of its orders
  std::string trace;            // a file for the run's trace; none when empty
  std::optional<double> cash;   // the account's cash in place of the market's default
};

// One soak run: the form on the simulated desktop with the client of its market, a price path
// that crosses the grid's levels again and again, the price loop, the fill watcher and
// automatic trading, and faults drawn from the seed; after every event the checks against the
// simulated account.
class Soak {
 public:
  Soak(const Options& options, const Market& market, const std::filesystem::path& program_folder);
  ~Soak();
  // Runs until the orders are reached or the time is up; the exit status.
  int run();

 private:
  void start();
  void draw_plan();
  void step();
  void next_session(double now, bool quiet);
  void retype_zero_limit(double now, bool quiet);
  void note_sent(const std::vector<platform::sim::SentOrder>& sent);
  void note_late(const std::vector<platform::sim::OpenOrder>& open, double now);
  void cancel_left_standing(double now);
  bool at_tradeable_level() const;
  std::string stall_cause() const;
  void world_faults(double now);
  void read_log(double now, const std::vector<std::string>& lines);
  void count_failed_submission(double now, const std::string& line);
  // Why no check could prove the last order sent, which the broker took in time, when that is
  // so, and whether a window over the holdings figures was the cause: nothing when its check
  // should have.
  struct Unprovable {
    bool covered = false;
    const char* text = "";
  };
  std::optional<Unprovable> unprovable(const std::string& line) const;
  void order_list_faults(double now, const Look& seen);
  void cover_order_list(double now, double lasts, ListCover::Reads reads);
  bool outside_trade(platform::sim::Side side);
  void keep_trading(double now);
  void start_while_list_misreads(double now);
  bool cancel_unseen_by_hand(double now);
  Look look(double now);
  std::string grid_fields() const;
  int report(double real_seconds, bool finished);

  const Options options_;
  const Market market_;
  FaultDraw draw_;
  std::unique_ptr<platform::sim::SimPlatform> sim_;
  std::unique_ptr<control::myForm> form_;
  std::string code_;
  Checks checks_;
  std::unique_ptr<ManualUser> user_;
  Stalls stalls_;
  TraceFile trace_;
  std::size_t findings_traced_ = 0;
  // Every plan drawn, by its tag; the account keeps the tag with each order sent under it.
  std::map<std::uint64_t, OrderFaults> plans_;
  std::uint64_t plan_tag_ = 0;  // of the plan in force
  std::size_t sent_seen_ = 0;
  // The last order sent awaits the line of its check; the broker took it in time for that
  // check; the client stopped answering at or after that send. Its place in `sent()`, when it
  // went and its plan let the broker take it, and which way.
  bool send_unchecked_ = false;
  bool last_sent_taken_in_time_ = false;
  bool unanswered_since_send_ = false;
  std::size_t last_sent_ = 0;
  double last_sent_at_ = 0.0;
  double last_accepted_at_ = 0.0;
  bool last_sent_buy_ = false;
  FrozenWatch frozen_;
  // Sends the broker takes only after their submission check gave up (by their place in
  // `sent()`, from 1), each with whether a check may yet have seen it taken in time: one such
  // that the check proved after all is dropped.
  std::map<std::size_t, bool> late_sends_;
  double started_at_ = 0.0;
  double next_world_at_ = 0.0;
  double quote_error_until_ = -1.0;
  double unreadable_until_ = -1.0;
  double cover_began_ = -1.0;  // of the holdings figures, while they are covered
  double hung_until_ = -1.0;
  // The order list cover the last order sent drew, until it falls due; when its failure line
  // came (a sweep after the failed check).
  std::optional<ListCover> armed_cover_;
  double failed_at_ = -1.0;
  double list_covered_until_ = -1.0;
  std::size_t log_scanned_ = 0;
  std::vector<double> timeouts_;  // the three timeout fields' periods
  double restart_clicked_at_ = -1.0;
  long restarts_ = 0;
  // The clicks on 自动交易 while the order list misreads: in the cover now, in all, and the stop
  // lines counted when the last was clicked.
  long misread_clicks_ = 0;
  long misread_starts_ = 0;
  long stops_answered_ = 0;
  // The stop lines counted at the last start clicked while the list read right, the starts in a
  // row after which more came, and the user's 撤本代码 clicks that followed.
  long stops_at_click_ = 0;
  long refused_in_row_ = 0;
  long cancels_by_hand_ = 0;
  double one_way_since_ = -1.0;
  long one_way_stops_ = 0;
  double one_way_seconds_ = 0.0;
  double next_session_at_ = 0.0;
  std::size_t session_ = 0;  // of the day
  std::vector<std::string> drawn_;
};

}  // namespace soak
