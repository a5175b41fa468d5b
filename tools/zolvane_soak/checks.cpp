#include "checks.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace soak {

namespace {

// Booking happens a pass after the fill watcher's reading: a difference that lasts this long
// while nothing is open or pending is drift.
constexpr double kSettleTime = 8.0;
constexpr double kStaleQuote = 3.0;

}  // namespace

std::string Checks::time(double now) const {
  std::ostringstream out;
  out.precision(1);
  out << std::fixed << now - origin_ << " s";
  return out.str();
}

std::string Checks::at(double now) const { return time(now) + ": "; }

void Checks::look(const Look& look) {
  std::vector<platform::sim::OpenOrder> mine;
  for (const auto& order : look.open) {
    if (seen_.insert(order.id).second) ++counts.orders;
    if (!late_.contains(order.id)) mine.push_back(order);
  }
  check_late(look);
  counts.fills = static_cast<long>(look.fills);
  // A late acceptance part filled and cancelled is no whole fill either.
  note_closed(look, look.open);
  check_duplicates(look, mine);
  check_untracked(look, mine);
  // A code watched for a late listing may still have a failed order's part counted by the
  // watch's last sweep.
  check_booking(look, mine.empty() && !look.pending && !look.in_doubt && !look.watched_late);
}

void Checks::note_closed(const Look& look, const std::vector<platform::sim::OpenOrder>& open) {
  const auto filled = [&](std::uint64_t id) {
    const auto it = look.filled.find(id);
    return it == look.filled.end() ? 0LL : it->second;
  };
  std::map<std::uint64_t, long long> still;
  for (const auto& order : open) {
    const auto it = quantity_.find(order.id);
    still[order.id] = it != quantity_.end() ? it->second : order.quantity + filled(order.id);
  }
  for (const auto& [id, quantity] : quantity_) {
    if (still.contains(id)) continue;
    const long long part = filled(id);
    if (part > 0 && part < quantity) ++counts.parts_counted;
  }
  quantity_ = std::move(still);
}

void Checks::check_duplicates(const Look& look, const std::vector<platform::sim::OpenOrder>& mine) {
  const bool doubled = mine.size() >= 2;
  if (doubled && !doubled_) {
    ++counts.duplicates;
    std::string orders;
    for (const auto& order : mine) {
      orders += " [" + std::to_string(order.id) +
                (order.side == platform::sim::Side::buy ? " B " : " S ") +
                std::to_string(order.price) + " " + std::to_string(order.quantity) + "]";
    }
    findings.push_back(at(look.now) + std::to_string(mine.size()) + " automatic orders open:" +
                       orders + (look.pending ? ", one pending" : ", none pending"));
  }
  doubled_ = doubled;
}

void Checks::check_untracked(const Look& look, const std::vector<platform::sim::OpenOrder>& mine) {
  std::map<std::uint64_t, double> still;
  for (const auto& order : mine) {
    if (look.pending) continue;
    const auto it = unwatched_since_.find(order.id);
    const double since = it == unwatched_since_.end() ? look.now : it->second;
    still[order.id] = since;
    if (look.now - since > untracked_after_ && reported_untracked_.insert(order.id).second) {
      ++counts.untracked;
      findings.push_back(at(look.now) + "order " + std::to_string(order.id) +
                         " open with nothing pending since " + time(since));
    }
  }
  unwatched_since_ = std::move(still);
}

void Checks::check_booking(const Look& look, bool quiet) {
  if (look.fills != last_fills_ || !quiet || !look.shown_net) {
    last_fills_ = look.fills;
    settled_since_ = -1.0;
    return;
  }
  if (settled_since_ < 0) settled_since_ = look.now;
  if (look.now - settled_since_ < kSettleTime) return;
  const long long difference = *look.shown_net - look.filled_net;
  if (rebase_) {
    offset_ = difference;
    rebase_ = false;
  }
  const bool drifting = difference != offset_;
  if (drifting && !drifting_) {
    ++counts.booking_drift;
    findings.push_back(at(look.now) + "net shown " + std::to_string(*look.shown_net) + ", filled " +
                       std::to_string(look.filled_net) + " (offset " + std::to_string(offset_) +
                       ")");
    // One fault is counted once: what follows is measured from here.
    offset_ = difference;
  }
  drifting_ = drifting;
}

void Checks::accepted_late(std::uint64_t id, double now) {
  if (!late_.emplace(id, now).second) return;
  ++counts.accepted_after_cancels;
}

// A late acceptance is the program's to track while the pending order is it (the same side and
// price): the fill watcher then books it or cancels it at its timeout; or while the code is in
// doubt or watched for a late listing: a sweep cancels it or books it before the next order,
// or when the watch runs out. Open for one timeout period without either, the program has left
// it standing.
void Checks::check_late(const Look& look) {
  for (auto it = late_.begin(); it != late_.end();) {
    const auto open = std::find_if(look.open.begin(), look.open.end(),
                                   [&](const auto& order) { return order.id == it->first; });
    if (open == look.open.end()) {
      it = late_.erase(it);
      continue;
    }
    const bool watched =
        look.pending && look.pending->code == open->code && look.pending->price == open->price &&
        look.pending->direction == (open->side == platform::sim::Side::buy ? "B" : "S");
    if (watched || look.in_doubt || look.watched_late) it->second = look.now;
    if (look.now - it->second > untracked_after_) {
      ++counts.untracked_late;
      findings.push_back(at(look.now) + "order " + std::to_string(it->first) +
                         " accepted late stands untracked since " + time(it->second));
      left_standing_.push_back(it->first);
      it = late_.erase(it);
      continue;
    }
    ++it;
  }
}

std::vector<std::uint64_t> Checks::take_left_standing() {
  return std::exchange(left_standing_, {});
}

void Checks::stalled(double now, const std::string& finding) {
  ++counts.stalls;
  findings.push_back(at(now) + finding);
}

void Checks::taken_judged_failed(double now, double sent_at, const std::string& line) {
  ++counts.failed_taken;
  findings.push_back(at(now) + "the order sent at " + time(sent_at) +
                     ", which the broker took in time, was judged failed: " + line);
}

void Checks::decided(const std::vector<trading::Decision>& decisions) {
  for (const auto& d : decisions) {
    ++counts.decisions;
    const double age = d.decided_at - d.quote_time;
    if (d.price_loop_running && age <= kStaleQuote) continue;
    ++counts.stale_trading;
    findings.push_back(at(d.decided_at) + d.fangxiang + " decided " +
                       (d.price_loop_running ? "on a quote " + std::to_string(age) + " s old"
                                             : "with the price loop stopped"));
  }
}

}  // namespace soak
