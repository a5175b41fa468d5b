#include "account/limited_log.h"

#include <map>
#include <mutex>

namespace account {

namespace {

constexpr double kQuietSeconds = 10.0;

}  // namespace

void log_limited(form::Form& form, const std::string& line) {
  static std::mutex mutex;
  static std::map<std::string, double> last_logged;
  const double now = form.platform.clock().now();
  {
    std::lock_guard lock(mutex);
    // Lines quiet for long enough are forgotten, so the table stays small.
    std::erase_if(last_logged, [&](const auto& entry) {
      return entry.first != line && now - entry.second >= kQuietSeconds;
    });
    auto [it, fresh] = last_logged.try_emplace(line, now);
    // A time ahead of now was taken on another clock (a test's faster one).
    if (!fresh && now >= it->second && now - it->second < kQuietSeconds) return;
    it->second = now;
  }
  form.log(line);
}

}  // namespace account
