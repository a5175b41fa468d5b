/*
 * Splits a moment into local time with localtime_r, which shares no static buffer.
 */
#include "platform/local_calendar.h"

namespace platform {

std::tm local_calendar(std::time_t moment) {
  std::tm calendar{};
  localtime_r(&moment, &calendar);
  return calendar;
}

}  // namespace platform
