#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "form/pass_context.h"

namespace form {

// One grid pass, published whole beside the widget texts it wrote, so a reader gets direction,
// distances, lots, base price and grid positions of the same pass in one read. A field left
// empty is one the pass did not compute (by its strategy or its direction); its widget keeps
// what it showed before.
struct GridPassResult {
  // Counts the published passes from 1; 0 until the first.
  std::uint64_t seq = 0;
  // When it was published (clock seconds), right after the quote it was computed from: a
  // reader can tell a pass of a stalled or stopped price loop from a current one.
  double time = 0.0;
  // Market, window number and code the pass worked for.
  PassContext context;
  double jijia = 0.0;
  double ask1 = 0.0;
  double bid1 = 0.0;
  // The grid positions the pass read; empty when a text was no whole number.
  std::optional<long long> sellge1;
  std::optional<long long> buyge1;
  double now_upjuli = 0.0;
  double now_diejuli = 0.0;
  // The direction "S", "B" or "无"; empty when the strategy is none of the four.
  std::optional<std::string> fangxiang;
  std::optional<double> sellge_juli;
  std::optional<double> buyge_juli;
  std::optional<long long> sellge_chouma;
  std::optional<long long> buyge_chouma;
  // The movement label.
  std::optional<std::string> fantanhuitiao;
};

}  // namespace form
