#pragma once

#include <string_view>

namespace form {

// The form's worker loops. One loop of each kind runs at a time.
enum class LoopKind { price, trading, fills };

inline constexpr LoopKind all_loop_kinds[] = {LoopKind::price, LoopKind::trading, LoopKind::fills};

// The kind's name in log lines and tests.
constexpr std::string_view loop_name(LoopKind kind) {
  switch (kind) {
    case LoopKind::price:
      return "price";
    case LoopKind::trading:
      return "trading";
    case LoopKind::fills:
      return "fills";
  }
  return "loop";
}

}  // namespace form
