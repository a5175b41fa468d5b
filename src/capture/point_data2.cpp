/*
 * Decides for one row of a client's list whether its code cell shows a given code. Both locators
 * work out the cell, have it read as text, tidy the reading and pass it to row_of, which answers
 * with the cell, the empty rectangle or nothing. The last two must stay apart, because the fan-out
 * that calls these tests counts nothing as an unread row and the empty rectangle as a plain
 * mismatch. The tests run on several threads at once and share the form.
 */
#include "capture/point_data2.h"

#include <algorithm>

#include "base/text.h"
#include "capture/jietu_zhongjie.h"
#include "form/market.h"

namespace capture {

// At most one padding applies, since either brings the text to six characters: "00001" and "0001"
// both become "000001". A padded text starts with "00", so the "61" rule leaves it alone; "610300"
// becomes "510300".
std::string repair_a_share_code(std::string reading) {
  if (base::text_length(reading) == 5 && base::starts_with(reading, "00")) reading = "0" + reading;
  if (base::text_length(reading) == 4 && base::starts_with(reading, "00")) reading = "00" + reading;
  if (base::starts_with(reading, "61")) reading[0] = '5';
  return reading;
}

namespace {

// Counts bytes, so a multi-byte character fails `fits` instead of passing as one digit or letter.
bool all_of_length(const std::string& text, std::size_t least, std::size_t most,
                   bool (*fits)(char)) {
  return text.size() >= least && text.size() <= most && std::all_of(text.begin(), text.end(), fits);
}

bool digit(char c) { return c >= '0' && c <= '9'; }
bool capital(char c) { return c >= 'A' && c <= 'Z'; }

// What a row's reading tells: the code's row, a row of no code or of another code (the empty
// rectangle), or nothing (a reading no code of the market looks like).
std::optional<Rectangle> row_of(const std::string& quanshang, const std::string& reading,
                                const std::string& code, const Rectangle& cell) {
  // Must come before the shape test, which refuses an empty text and would turn a blank row into
  // an unread one.
  if (reading.empty()) return Rectangle{};
  // For "A股", "60051" gives nothing, while "600519" sought as "600518" gives the empty rectangle.
  if (!looks_like_code(quanshang, reading)) return std::nullopt;
  return reading == code ? cell : Rectangle{};
}

}  // namespace

bool looks_like_code(const std::string& quanshang, const std::string& reading) {
  if (quanshang == "A股") return all_of_length(reading, 6, 6, digit);
  if (quanshang == "港股") return all_of_length(reading, 5, 5, digit);
  if (quanshang == "美股") return all_of_length(reading, 1, 5, capital);
  return false;
}

// Row 0 is {2, 54, 44, 75} and row 4 is {2, 150, 44, 171}: each cell is 21 high, with 3 pixels
// left before the next.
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
  // Widened before multiplying, so a large row or height can't overflow int. With row 3 and height
  // 20, both y values move down by 60.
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
  const std::string market = form.quanshang.get();
  if (!form::served_by_vizezaz(market)) return std::nullopt;
  return row_of(market, repair_a_share_code(base::trim(*reading)), code, cell);
}

std::optional<Rectangle> point_data2::chicang_codepoint_huasheng3(form::Form& form,
                                                                  const std::string& quanshang,
                                                                  const std::string& code,
                                                                  platform::Handle jubin,
                                                                  int hang) {
  if (code.empty() || jubin <= platform::handle_floor_found) return std::nullopt;
  const std::string config = huasheng_code_config(quanshang);
  // "A股" ends here, as it has no settings string.
  if (config.empty()) return std::nullopt;
  const Rectangle cell = huasheng_row_cell(hang);
  // The row number in the picture name keeps rows read at the same time apart, as in
  // "BILI_chicang0" and "BILI_chicang1".
  auto reading =
      jietu_zhongjie::jie_text(form, jubin, cell, code + "_chicang" + std::to_string(hang), config);
  if (!reading) return std::nullopt;
  std::string read = base::trim(*reading);
  // The engine reads the last "I" of this ticker as "L"; for any other code "BILL" is "BILL".
  if (code == "BILI" && read == "BILL") read = "BILI";
  // The A-share repair is left out on purpose: it would turn a five-digit "61234" into "51234".
  return row_of(quanshang, read, code, cell);
}

}  // namespace capture
