/*
 * Maps a market and a local time to the rectangle showing the last price, and builds the name of
 * that reading's picture.
 */
#include "quotes/xianjia_point.h"

namespace quotes {

std::optional<capture::Rectangle> xianjia_point(const std::string& quanshang,
                                                const platform::LocalTime& local_time) {
  const capture::Rectangle top{185, 32, 244, 58};
  const capture::Rectangle lower{185, 53, 242, 76};
  if (quanshang == "港股") return top;
  if (quanshang != "美股") return std::nullopt;
  // Counting in minutes makes the edges plain: 21:30 is 1290 and still takes the lower rectangle,
  // 1291 takes the top one.
  const int minute_of_day = local_time.hour * 60 + local_time.minute;
  if (minute_of_day >= 6 * 60 && minute_of_day <= 21 * 60 + 30) return lower;
  if (minute_of_day > 21 * 60 + 30 || minute_of_day < 5 * 60) return top;
  return std::nullopt;
}

std::string xianjia_picname(const std::string& chuangkou, const std::string& code) {
  return "chuangkou" + chuangkou + "_" + code + "_xianjia";
}

}  // namespace quotes
