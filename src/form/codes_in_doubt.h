#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "form/by_code.h"

namespace form {

// A code whose orders may stand in a client where nothing watches them: after a submission
// that was not proved (the broker may list the order seconds late), and at each start of
// automatic trading (an earlier run may have left one). No automatic order is entered for a
// code in doubt; only a sweep that read the code's rows whole, cancelled any it found and read
// its total again clears the doubt.
struct Doubt {
  std::uint64_t id = 0;
  // The clock time from which a sweep may clear it.
  double sweep_from = 0.0;
};

class CodesInDoubt {
 public:
  // Puts the code in doubt under a new id, which it returns. A code already in doubt keeps the
  // later of the two sweep times: a start of automatic trading does not hurry the sweep of an
  // order that failed just before. What a sweep tells the code's total against is watched
  // (LateListings).
  std::uint64_t raise(const std::string& code, double sweep_from);
  std::optional<Doubt> of(const std::string& code) const;
  // Clears the code's doubt if it is still the one with that id: a doubt raised while a sweep
  // ran stays.
  bool clear_if(const std::string& code, std::uint64_t id);
  void clear();

 private:
  ByCode<Doubt> doubts_;
};

}  // namespace form
