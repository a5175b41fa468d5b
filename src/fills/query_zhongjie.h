#pragma once

#include <cstdint>

#include "form/form.h"

namespace fills {

// The fill watchers: loops of the fills kind in the form's loop frame, each the body of one run
// `run`. While an order is pending they tell whether it was filled, book a full fill (which
// moves the grid) and release the order, and otherwise hand it to the timeout cancel. A pass
// that fails is skipped with one line (at most once per 10 s) and the watcher goes on. Keeps no
// state; create one for each run.
class query_zhongjie {
 public:
  // The first client's watcher, by the code's total shares in its holdings list (in test mode
  // the simulated total). A reading that fails, or no point table, judges nothing that pass:
  // the last reading and the last wait are kept, and the timeout still counts.
  void query_order_vizezaz(form::Form& form, std::uint64_t run) const;
  // The second client's watcher, by the total in its holdings panel for the market.
  void query_order_huasheng(form::Form& form, std::uint64_t run) const;
  // The first client's watcher by money: the market value (buy) or the available funds (sell)
  // read twice 0.1 s apart; filled when the second reading less the order amount comes back to
  // the first within 5 % (sell 2 %) of the amount. No partial fills.
  void query_order_vizezaz_memory(form::Form& form, std::uint64_t run) const;
};

}  // namespace fills
