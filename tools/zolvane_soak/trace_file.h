#pragma once

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

#include "checks.h"

namespace soak {

// What happened in a soak run, line by line with the simulated time: the program's log lines,
// the faults drawn, the orders the client sent, the open orders, the pending slot, the code's
// doubt and the fills as the account saw them. Off when no file is given; it is the way to read a
// finding.
class TraceFile {
 public:
  void open(const std::string& path);
  void set_origin(double now) { origin_ = now; }
  void line(double now, const std::string& what);
  // The lines the program's log shows now: the new ones are written (a cleared log starts over).
  void log(double now, const std::vector<std::string>& lines);
  // Writes what changed in the account and the pending slot since the last look.
  void look(const Look& seen);
  // Writes the grid's fields when they changed.
  void grid(double now, const std::string& fields);

 private:
  std::ofstream out_;
  double origin_ = 0.0;
  std::size_t log_seen_ = 0;
  std::string last_open_;
  bool last_pending_ = false;
  bool last_in_doubt_ = false;
  std::size_t last_fills_ = 0;
  std::string last_grid_;
};

}  // namespace soak
