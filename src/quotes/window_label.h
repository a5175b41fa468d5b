#pragma once

#include <string>

#include "form/tick.h"

namespace quotes {

// The start of a log line about the current order window: "<label>,窗口<window number>".
inline std::string window_label(const std::string& label) {
  return label + ",窗口" + form::Tick::chuangkou.get();
}

}  // namespace quotes
