#include "form/codes_in_doubt.h"

#include <algorithm>

namespace form {

std::uint64_t CodesInDoubt::raise(const std::string& code, double sweep_from,
                                  std::optional<PendingOrder> order) {
  const std::uint64_t id = next_id_++;
  doubts_.update([&](std::map<std::string, Doubt>& doubts) {
    Doubt& doubt = doubts[code];
    const bool fresh = doubt.id == 0;
    doubt.id = id;
    doubt.sweep_from = fresh ? sweep_from : std::max(doubt.sweep_from, sweep_from);
    if (order) doubt.order = std::move(order);
  });
  return id;
}

std::optional<Doubt> CodesInDoubt::of(const std::string& code) const {
  const auto doubts = doubts_.get();
  const auto it = doubts.find(code);
  if (it == doubts.end()) return std::nullopt;
  return it->second;
}

bool CodesInDoubt::clear_if(const std::string& code, std::uint64_t id) {
  return doubts_.update([&](std::map<std::string, Doubt>& doubts) {
    const auto it = doubts.find(code);
    if (it == doubts.end() || it->second.id != id) return false;
    doubts.erase(it);
    return true;
  });
}

void CodesInDoubt::clear() { doubts_.set({}); }

}  // namespace form
