#include "account/holdings_refresh.h"

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>

#include "drivers/getf8data.h"

namespace account {

namespace {

constexpr double kLeastGap = 0.5;

// When the next click of each refresh button may be sent, on the clock.
class ClickSlots {
 public:
  // The wait before the click that is sent now, its slot taken.
  double take(platform::Handle button, double now) {
    std::lock_guard lock(mutex_);
    auto [it, fresh] = next_.try_emplace(button, now);
    // A slot further ahead than one gap was taken on another clock (a test's faster one):
    // it says nothing about this one.
    const double slot = fresh || it->second > now + kLeastGap ? now : std::max(now, it->second);
    it->second = slot + kLeastGap;
    return slot - now;
  }

 private:
  std::mutex mutex_;
  std::map<platform::Handle, double> next_;
};

ClickSlots& click_slots() {
  static ClickSlots slots;
  return slots;
}

}  // namespace

void shuaxin_chicang(form::Form& form, platform::Handle button, const std::vector<int>& point) {
  auto& clock = form.platform.clock();
  // A refused click (no button, no point) is sent nowhere and waits for nothing.
  if (button > 0 && point.size() >= 2) {
    const double wait = click_slots().take(button, clock.now());
    if (wait > 0) clock.sleep(wait);
  }
  drivers::GetF8data().shuaxin(form, button, point);
}

}  // namespace account
