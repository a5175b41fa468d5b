/*
 * Keeps the doubts in a ByCode, whose ids let a sweep clear only the doubt it read.
 */
#include "form/codes_in_doubt.h"

#include <algorithm>

namespace form {

std::uint64_t CodesInDoubt::raise(const std::string& code, double sweep_from) {
  return doubts_.put(code, [&](Doubt& doubt, bool fresh) {
    // With 100 stored, raising 90 keeps 100, but the id still changes.
    doubt.sweep_from = fresh ? sweep_from : std::max(doubt.sweep_from, sweep_from);
  });
}

std::optional<Doubt> CodesInDoubt::of(const std::string& code) const { return doubts_.of(code); }

bool CodesInDoubt::clear_if(const std::string& code, std::uint64_t id) {
  return doubts_.take_out(code, id);
}

void CodesInDoubt::clear() { doubts_.clear(); }

}  // namespace form
