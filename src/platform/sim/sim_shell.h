#pragma once

#include <atomic>

#include "platform/shell.h"
#include "platform/sim/sim_trace.h"

namespace platform::sim {

// The shell automation object of the simulated desktop: SendKeys is recorded; the Alt tap it
// is used for changes nothing here. Tests can make it unavailable.
class SimShell : public Shell {
 public:
  explicit SimShell(Trace& trace) : trace_(trace) {}
  bool send_keys(const std::string& keys) override;
  void set_available(bool available) { available_ = available; }

 private:
  Trace& trace_;
  std::atomic<bool> available_{true};
};

}  // namespace platform::sim
