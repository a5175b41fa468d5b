#pragma once

#include <map>
#include <mutex>

#include "platform/handle.h"

namespace form {

// The last click on each control of one kind, for clicks that must keep a least gap per
// control, on the platform's clock. Safe from any thread; a caller that checks and then clicks
// holds the client-input lock across both, so no other click comes between.
class ClickPace {
 public:
  explicit ClickPace(double gap_seconds) : gap_(gap_seconds) {}

  // Seconds still to wait at `now` before the control may be clicked; 0 when it may be now.
  double wait_left(platform::Handle control, double now) const;
  // The control was clicked at `now`.
  void clicked(platform::Handle control, double now);

 private:
  const double gap_;
  mutable std::mutex mutex_;
  std::map<platform::Handle, double> last_;
};

}  // namespace form
