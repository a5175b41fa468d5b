#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gridmodel {

// The four strategy texts, the items of `celue_combox` in this order. "同步分时" takes the
// trigger distances from the grid rows at the grid position, "固定距离" the typed ones;
// "买123_123卖" sizes the sell after net buying (and the buy after net selling) from the rebound
// (pullback) list, "买123_321卖" takes every lot from the lot rows.
inline constexpr std::string_view celue_123_123_tongbu = "买123_123卖,同步分时";
inline constexpr std::string_view celue_123_321_tongbu = "买123_321卖,同步分时";
inline constexpr std::string_view celue_123_123_guding = "买123_123卖,固定距离";
inline constexpr std::string_view celue_123_321_guding = "买123_321卖,固定距离";

inline std::vector<std::string> celue_texts() {
  return {std::string(celue_123_123_tongbu), std::string(celue_123_321_tongbu),
          std::string(celue_123_123_guding), std::string(celue_123_321_guding)};
}

// One of the four strategy texts.
constexpr bool is_celue(std::string_view celue) {
  return celue == celue_123_123_tongbu || celue == celue_123_321_tongbu ||
         celue == celue_123_123_guding || celue == celue_123_321_guding;
}

// A "固定距离" strategy: the user types the trigger distances and lots.
constexpr bool is_guding(std::string_view celue) {
  return celue == celue_123_123_guding || celue == celue_123_321_guding;
}

}  // namespace gridmodel
