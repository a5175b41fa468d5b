#pragma once

#include <cstdint>
#include <string>

#include "form/by_code.h"

namespace form {

// A code the trader entered a manual order of. The program never tracks it: it may stand in
// the client, and its fill would move the total the grid's next order is told by. The grid's
// next order of the code first cancels the code's rows, which ends the entry.
struct ManualOrder {
  std::uint64_t id = 0;
  double entered = 0.0;  // the clock's time of the last manual order entered
};

class ManualOrders {
 public:
  void entered(const std::string& code, double now) {
    orders_.put(code, [&](ManualOrder& order, bool) { order.entered = now; });
  }
  std::optional<ManualOrder> of(const std::string& code) const { return orders_.of(code); }
  // Ends the code's entry if no manual order was entered since the one with that id.
  bool end_if(const std::string& code, std::uint64_t id) { return orders_.take_out(code, id); }
  void clear() { orders_.clear(); }

 private:
  ByCode<ManualOrder> orders_;
};

}  // namespace form
