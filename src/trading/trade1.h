#pragma once

#include <cstdint>

#include "form/form.h"
#include "form/grid_pass_result.h"

namespace trading {

// The automatic trading loop. Keeps no state of its own between passes; create one for each
// run.
class trade1 {
 public:
  // The body of the trading loop's run `run` in the form's loop frame. While the run may go on:
  // with an order pending it only waits (0.5 s); with the code in doubt, or its watch for a
  // failed order's late listing run out, it sweeps the code's orders and waits (0.5 s) until a
  // sweep clears it; otherwise it takes the last published grid
  // pass and, when that pass shows a direction other than "无" and is current, runs one trading
  // pass on it, then waits 0.05 s. A pass that fails is skipped with one line (at most once per
  // 10 s) and the loop goes on.
  void autotrade(form::Form& form, std::uint64_t run) const;

  // Whether a grid pass may be traded on now: the price loop runs, and the pass is of the
  // selected market and code and of the grid state as it stands (no fill booked since), made
  // from a quote at most `kFreshQuote` seconds old. A pass of a stalled or stopped price loop,
  // or of another stock, is never traded on.
  static bool current(form::Form& form, const form::GridPassResult& pass);
  static constexpr double kFreshQuote = 1.0;

  // One trading pass on the grid pass: the market, then the inputs the decision rests on
  // (last price, base price, best ask and bid, the quantity field, the two gap fields), then
  // the limits and triggers, which may size and enter one order. The order is entered only if
  // the pass is still current right before its entry, the client input held (EntryGate).
  void jiagepanduan(form::Form& form, const form::GridPassResult& pass) const;
};

}  // namespace trading
