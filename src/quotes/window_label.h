#pragma once

#include <string>

#include "form/pass_context.h"

namespace quotes {

// The start of a log line about the pass's order window: "<label>,窗口<window number>".
inline std::string window_label(const std::string& label, const form::PassContext& context) {
  return label + ",窗口" + context.chuangkou;
}

}  // namespace quotes
