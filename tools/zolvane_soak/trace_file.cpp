/*
 * Writes a run's trace as time-stamped text, and nothing unless a file is open. The log, account
 * and grid calls compare their input with state kept from earlier calls and hand only what is new
 * to one shared line writer. Set the origin before the first line, or the times won't share a
 * zero.
 */
#include "trace_file.h"

#include <cstdio>

namespace soak {

void TraceFile::open(const std::string& path) { out_.open(path, std::ios::trunc); }

void TraceFile::line(double now, const std::string& what) {
  if (!out_.is_open()) return;
  char time[32];
  std::snprintf(time, sizeof time, "%9.2f ", now - origin_);
  out_ << time << what << "\n";
}

void TraceFile::log(double now, const std::vector<std::string>& lines) {
  if (!out_.is_open()) return;
  // A list shorter than the count already written means the log was cleared, so reading restarts
  // at its first line.
  if (lines.size() < log_seen_) log_seen_ = 0;
  for (; log_seen_ < lines.size(); ++log_seen_) line(now, "log  " + lines[log_seen_]);
}

void TraceFile::look(const Look& seen) {
  if (!out_.is_open()) return;
  std::string open;
  for (const auto& order : seen.open) {
    open += " [" + std::to_string(order.id) +
            (order.side == platform::sim::Side::buy ? " B " : " S ") +
            std::to_string(order.price).substr(0, 5) + " " + std::to_string(order.quantity) + "]";
  }
  // Comparing the built text also catches a changed quantity; an empty first look writes nothing.
  if (open != last_open_) line(seen.now, "open" + (open.empty() ? std::string(" none") : open));
  const bool pending = seen.pending.has_value();
  if (pending != last_pending_) line(seen.now, pending ? "pending set" : "pending empty");
  if (seen.in_doubt != last_in_doubt_) line(seen.now, seen.in_doubt ? "in doubt" : "doubt cleared");
  // Only a new fill count triggers this line; a change in holdings alone doesn't.
  if (seen.fills != last_fills_) {
    line(seen.now, "fills " + std::to_string(seen.fills) + ", held " + std::to_string(seen.total) +
                       " (" + std::to_string(seen.sellable) + " sellable), net filled " +
                       std::to_string(seen.filled_net) + ", net shown " +
                       (seen.shown_net ? std::to_string(*seen.shown_net) : "?"));
  }
  last_open_ = open;
  last_pending_ = pending;
  last_in_doubt_ = seen.in_doubt;
  last_fills_ = seen.fills;
}

void TraceFile::grid(double now, const std::string& fields) {
  if (!out_.is_open() || fields == last_grid_) return;
  line(now, fields);
  last_grid_ = fields;
}

}  // namespace soak
