#include "stalls.h"

#include <sstream>

namespace soak {

namespace {

constexpr double kQuietSpan = 30 * 60.0;
// The grid reacts to a level within a pass or two; a minute at levels it may trade, in all,
// is no passing blip.
constexpr double kAtLevel = 60.0;

}  // namespace

void Stalls::sent(double now) {
  last_sent_ = now;
  at_level_for_ = 0.0;
  stalled_ = false;
}

std::optional<std::string> Stalls::look(double now, bool at_level,
                                        const std::function<std::string()>& cause) {
  if (last_sent_ < 0) last_sent_ = now;
  if (at_level && last_look_ >= 0) at_level_for_ += now - last_look_;
  last_look_ = now;
  if (stalled_ || now - last_sent_ <= kQuietSpan || at_level_for_ < kAtLevel) return std::nullopt;
  stalled_ = true;
  std::ostringstream out;
  out.precision(0);
  out << std::fixed << "no order for " << now - last_sent_ << " s, " << at_level_for_
      << " s of it at a level the grid may trade: " << cause();
  return out.str();
}

}  // namespace soak
