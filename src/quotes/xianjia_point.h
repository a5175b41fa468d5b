#pragma once

#include <optional>
#include <string>

#include "capture/jietu_data2.h"
#include "platform/clock.h"

namespace quotes {

// The rectangle of the second client's trade panel that shows the last price, in its window
// coordinates: [185, 32, 244, 58] for "港股" at any time and for "美股" from 21:31 through 04:59
// local time; [185, 53, 242, 76] for "美股" from 06:00 through 21:30. Nothing for any other
// market, and for "美股" in the hour from 05:00, which neither rectangle covers.
std::optional<capture::Rectangle> xianjia_point(const std::string& quanshang,
                                                const platform::LocalTime& local_time);

// The picture name of that reading: "chuangkou" + window number + "_" + code + "_xianjia".
std::string xianjia_picname(const std::string& chuangkou, const std::string& code);

}  // namespace quotes
