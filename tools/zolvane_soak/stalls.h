#pragma once

#include <functional>
#include <optional>
#include <string>

namespace soak {

// A stall: no order sent for more than half an hour of the simulated clock while the price
// stands again and again at a level the grid may trade at (its pass shows a direction, and the
// limits and the account let a lot of it go). The grid may rightly sit still at a position limit;
// it must not sit still at a level it may trade.
class Stalls {
 public:
  // An order went out.
  void sent(double now);
  // One look: whether the grid stands at a level it may trade. A finding when a stall begins,
  // with the cause as the trace shows it now.
  std::optional<std::string> look(double now, bool at_level,
                                  const std::function<std::string()>& cause);

 private:
  double last_sent_ = -1.0;
  double last_look_ = -1.0;
  double at_level_for_ = 0.0;  // simulated seconds at a tradeable level since the last order
  bool stalled_ = false;
};

}  // namespace soak
