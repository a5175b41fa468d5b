/*
 * Reads whole numbers and prices off a client window. For a table cell, offset_cell moves the
 * position of a code to the wanted column, a jietu_data1 reader returns the text there, and
 * whole_number or price converts it. Prices are also stored in the shared form::Tick values, which
 * a failed reading leaves as they were. jie_text and jie_num take their rectangle as given and
 * return the text unconverted.
 */
#include "capture/jietu_zhongjie.h"

#include <atomic>

#include "base/number_parse.h"
#include "base/rounding.h"
#include "capture/handle_test.h"
#include "capture/jietu_data1.h"
#include "form/tick.h"

namespace capture {

namespace {

// The cell `pianyi` away from `cell`; nothing, with a log line, when either has fewer than
// four numbers or the cell lies beyond any screen.
std::optional<Rectangle> offset_cell(form::Form& form, const std::string& who,
                                     const Rectangle& cell, const Rectangle& pianyi) {
  // The offset's size must be checked here, before its four entries are indexed below; moved
  // checks only the rectangle.
  if (cell.size() < 4 || pianyi.size() < 4) {
    form.log(who + ",坐标或偏移不足4个数");
    return std::nullopt;
  }
  // Each corner has its own offset, so the cell may differ in size from the code's rectangle:
  // [100, 200, 150, 220] moved by [60, 0, 80, 0] gives [160, 200, 230, 220], 70 wide instead of
  // 50.
  const auto shifted = moved(cell, {pianyi[0], pianyi[1], pianyi[2], pianyi[3]});
  // Both sizes were checked above, so nothing from moved can only mean a number out of range.
  if (!shifted) form.log(who + ",坐标加偏移超出屏幕");
  return shifted;
}

std::optional<long long> whole_number(form::Form& form, const std::string& who,
                                      const std::string& text) {
  // An empty text is passed over without a log line, since a blank cell looks the same here as a
  // failed reading.
  if (text.empty()) return std::nullopt;
  const auto value = base::read_int(text);
  if (!value) form.log(who + ",识别结果不是整数:" + text);
  return value;
}

// A price read from the screen: rounded to 3 decimals and stored in `target`; 0.0 and the
// target left alone when the text is empty or no positive number.
double price(form::Form& form, const std::string& who, const std::string& text,
             std::atomic<double>& target) {
  if (text.empty()) {
    form.log(who + ",result为空");
    return 0.0;
  }
  const auto value = base::read_float(text);
  // Zero and negative numbers are refused along with unreadable text, because 0.0 is what callers
  // get for "no price".
  if (!value || *value <= 0.0) {
    form.log(who + ",识别结果不是价格:" + text);
    return 0.0;
  }
  const double rounded = base::round_exact(*value, 3);
  // Stored only after the checks have passed, and already rounded, so the shared value and the
  // returned one agree: 12.3456 gives 12.346 in both. The store is one atomic write, so another
  // thread never sees half a value.
  target = rounded;
  return rounded;
}

const std::string kRefused = "jietu_zhongjie.jie_num,  句柄为空";

}  // namespace

std::optional<std::string> jietu_zhongjie::jie_text(form::Form& form, platform::Handle jubin,
                                                    const Rectangle& wupianyi_point,
                                                    const std::string& picname,
                                                    const std::string& config,
                                                    const Framing& framing) {
  // A handle that passes here can still be refused further on, as winShot has a higher floor:
  // 20000 gets through this test and is then turned away there, with winShot's own log line.
  if (!handle_passes(form, jubin, HandleTest::above_control, kRefused)) return std::nullopt;
  return jietu_data1::shibie_text(form, jubin, wupianyi_point, picname, config, framing);
}

std::string jietu_zhongjie::jie_num(form::Form& form, platform::Handle jubin,
                                    const Rectangle& wupianyi_point, const std::string& picname,
                                    const std::string& config) {
  // Uses the default framing, whose margin of 0 leaves the capture as taken.
  return jie_text(form, jubin, wupianyi_point, picname, config).value_or("");
}

std::optional<long long> jietu_zhongjie::jie_zonggu(form::Form& form, platform::Handle jubin,
                                                    const Rectangle& code_point,
                                                    const Rectangle& pianyi_point,
                                                    const std::string& picname,
                                                    const std::string& config) {
  const std::string who = "jietu_zhongjie.jie_zonggu";
  // An empty position means there is no cell to read and returns quietly; one of one to three
  // numbers goes on to offset_cell, which logs it.
  if (code_point.empty()) return std::nullopt;
  const auto cell = offset_cell(form, who, code_point, pianyi_point);
  if (!cell) return std::nullopt;
  // Goes straight to jietu_data1, past the test in jie_text, so a low handle other than 0 is
  // stopped only by winShot.
  return whole_number(form, who, jietu_data1::shibie_num2(form, jubin, *cell, picname, config));
}

double jietu_zhongjie::jie_xianjia(form::Form& form, platform::Handle jubin,
                                   const Rectangle& code_point, const Rectangle& pianyi_point,
                                   const std::string& picname) {
  const std::string who = "jietu_zhongjie.jie_xianjia";
  if (code_point.empty()) return 0.0;
  const auto cell = offset_cell(form, who, code_point, pianyi_point);
  if (!cell) return 0.0;
  // shibie_xianjia gives "" for every kind of failure, which price logs and turns into 0.0.
  return price(form, who, jietu_data1::shibie_xianjia(form, jubin, *cell, picname, kPriceConfig),
               form::Tick::xianjia);
}

// The rectangle is used without an offset, so its size is first checked in winShot.
double jietu_zhongjie::jie_s1(form::Form& form, platform::Handle mainjubin,
                              const std::string& config1, const Rectangle& wupianyi_point,
                              const std::string& picname) {
  return price(form, "jietu_zhongjie.jie_s1",
               jietu_data1::shibie_xianjia(form, mainjubin, wupianyi_point, picname, config1),
               form::Tick::ask1);
}

// Bid and ask are stored by separate calls, so a failed bid reading leaves an ask just read in
// place.
double jietu_zhongjie::jie_b1(form::Form& form, platform::Handle mainjubin,
                              const std::string& config2, const Rectangle& wupianyi_point,
                              const std::string& picname) {
  return price(form, "jietu_zhongjie.jie_b1",
               jietu_data1::shibie_xianjia(form, mainjubin, wupianyi_point, picname, config2),
               form::Tick::bid1);
}

std::optional<long long> jietu_zhongjie::jie_sellkeyong(form::Form& form,
                                                        platform::Handle mainjubin,
                                                        const Rectangle& code_point,
                                                        const Rectangle& pianyi_point,
                                                        const std::string& picname) {
  const std::string who = "jietu_zhongjie.jie_sellkeyong";
  if (code_point.empty()) return std::nullopt;
  const auto cell = offset_cell(form, who, code_point, pianyi_point);
  if (!cell) return std::nullopt;
  // These settings have the engine treat the cell as a single word and allow digits only, with no
  // point, as a quantity is whole.
  return whole_number(form, who,
                      jietu_data1::shibie_num2(form, mainjubin, *cell, picname, kWordDigitsConfig));
}

}  // namespace capture
