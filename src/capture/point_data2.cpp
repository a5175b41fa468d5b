#include "capture/point_data2.h"

#include "base/text.h"
#include "capture/jietu_zhongjie.h"

namespace capture {

std::string repair_a_share_code(std::string reading) {
  if (base::text_length(reading) == 5 && base::starts_with(reading, "00")) reading = "0" + reading;
  if (base::text_length(reading) == 4 && base::starts_with(reading, "00")) reading = "00" + reading;
  if (base::starts_with(reading, "61")) reading[0] = '5';
  return reading;
}

Rectangle huasheng_row_cell(int hang) { return {2, 54 + 24 * hang, 44, 75 + 24 * hang}; }

std::string huasheng_code_config(const std::string& quanshang) {
  if (quanshang == "美股") {
    return "--psm 7 --oem 3 -c tessedit_char_whitelist=QWERTYUIOPASDFGHJKLZXCVBNM";
  }
  if (quanshang == "港股") return "--psm 6 --oem 3 -c tessedit_char_whitelist=1023456897";
  return "";
}

std::optional<Rectangle> point_data2::weituopoint3(form::Form& form, platform::Handle jubin,
                                                   const std::string& code,
                                                   const Rectangle& codepoint, int row, int hanggao,
                                                   const std::string& config,
                                                   const std::string& picname) {
  if (base::text_length(code) < 2 || jubin <= platform::handle_floor_found) {
    form.log("point_data2.weituopoint3：jubin为空,不能截委托框代码");
    return std::nullopt;
  }
  if (codepoint.size() < 4) return std::nullopt;
  const long long dy = static_cast<long long>(row) * hanggao;
  const auto row_cell = moved(codepoint, {0, dy, 0, dy});
  if (!row_cell) {
    form.log("point_data2.weituopoint3,第" + std::to_string(row + 1) + "行超出屏幕");
    return std::nullopt;
  }
  const Rectangle& cell = *row_cell;
  const auto reading = jietu_zhongjie::jie_text(form, jubin, cell, picname, config);
  if (form.ui.codetest_cb.isChecked()) {
    form.log("要查的code:" + code + ",第" + std::to_string(row + 1) +
             "行,识别处的数字:" + reading.value_or(""));
  }
  if (!reading) return std::nullopt;
  if (form.quanshang.get() != "A股") return Rectangle{};
  return repair_a_share_code(*reading) == code ? cell : Rectangle{};
}

std::optional<Rectangle> point_data2::chicang_codepoint_huasheng3(form::Form& form,
                                                                  const std::string& quanshang,
                                                                  const std::string& code,
                                                                  platform::Handle jubin,
                                                                  int hang) {
  if (code.empty() || jubin <= platform::handle_floor_found) return std::nullopt;
  const std::string config = huasheng_code_config(quanshang);
  if (config.empty()) return std::nullopt;
  const Rectangle cell = huasheng_row_cell(hang);
  auto reading =
      jietu_zhongjie::jie_text(form, jubin, cell, code + "_chicang" + std::to_string(hang), config);
  if (!reading) return std::nullopt;
  // The engine reads the last "I" of this ticker as "L"; for any other code "BILL" is "BILL".
  if (code == "BILI" && *reading == "BILL") reading = "BILI";
  return *reading == code ? cell : Rectangle{};
}

}  // namespace capture
