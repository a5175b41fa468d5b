/*
 * Keeps one process-wide list behind one mutex: recording appends at the back, and taking moves
 * the whole list out and leaves an empty one.
 */
#include "trading/decision_log.h"

#include <mutex>
#include <utility>

namespace trading {

namespace {

std::mutex mutex;
std::vector<Decision> decisions;

}  // namespace

void DecisionLog::record(Decision decision) {
  std::lock_guard lock(mutex);
  // With 64 entries held, the front one goes before the new one is added, so the size stays at 64.
  if (decisions.size() == kKept) decisions.erase(decisions.begin());
  decisions.push_back(std::move(decision));
}

std::vector<Decision> DecisionLog::take() {
  std::lock_guard lock(mutex);
  return std::exchange(decisions, {});
}

}  // namespace trading
