#include "frozen_watch.h"

#include <cmath>

namespace soak {

namespace {

// The entry reads the frozen funds, then types the order: its figure is at most this old at
// the send.
constexpr double kBeforeSend = 5.0;
// Kept beyond the longest check and its settling.
constexpr double kKept = 60.0;

long long cents(double value) { return std::llround(value * 100.0); }

}  // namespace

void FrozenWatch::look(double now, double frozen_shown,
                       const std::vector<platform::sim::OpenOrder>& open) {
  Sample sample{now, cents(frozen_shown), {}};
  for (const auto& order : open) {
    if (order.side == platform::sim::Side::buy) sample.buys[order.id] = order.quantity;
  }
  while (!samples_.empty() && samples_.front().at < now - kKept) samples_.pop_front();
  samples_.push_back(std::move(sample));
}

bool FrozenWatch::moved_by_another(double before, double sent_at, std::uint64_t checked) const {
  if (samples_.empty()) return false;
  const auto others = [checked](std::map<std::uint64_t, long long> buys) {
    buys.erase(checked);
    return buys;
  };
  const auto now = others(samples_.back().buys);
  for (const Sample& sample : samples_) {
    if (sample.at > sent_at) break;
    if (sample.at < sent_at - kBeforeSend || sample.cents != cents(before)) continue;
    if (others(sample.buys) != now) return true;
  }
  return false;
}

}  // namespace soak
