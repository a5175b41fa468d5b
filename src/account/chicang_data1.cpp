/*
 * Reads share counts and text out of a client window by OCR. Each reader first checks what it was
 * given and, when that cannot lead to a cell, logs a line and returns nothing before a capture is
 * spent on it. What passes goes to capture::jietu_zhongjie for the reading. No state is kept
 * between calls.
 */
#include "account/chicang_data1.h"

#include "base/text.h"
#include "capture/jietu_zhongjie.h"
#include "form/mythread.h"

namespace account {

namespace {

// Handles up to this value are refused before anything is captured.

// Both readers take the same steps; their log lines differ in the label and in the gap after
// the window number.
Shares read_cell(form::Form& form, const std::string& head, platform::Handle jubin,
                 const capture::Rectangle& code_point, const capture::Rectangle& offset,
                 const std::string& code, const std::string& picname, const std::string& config) {
  // The code is checked but not passed on: the cell is found from code_point alone, so the caller
  // must already have matched that rectangle to this code.
  if (base::text_length(code) < 2) {
    form.log(head + "代码为空");
    return std::nullopt;
  }
  // The floor itself is refused too: with a floor of 10000, handle 10001 is the first accepted.
  if (jubin <= platform::handle_floor_control) {
    form.log(head + "持仓句柄为空");
    return std::nullopt;
  }
  if (code_point.empty()) {
    form.log(head + "持仓代码找不到");
    return std::nullopt;
  }
  // The offset is added entry by entry: a code cell 10, 28, 94, 50 with the offset 180, 0, 180, 0
  // gives the cell 190, 28, 274, 50.
  return capture::jietu_zhongjie::jie_zonggu(form, jubin, code_point, offset, picname, config);
}

}  // namespace

Shares chicang_data1::chicang_zonggu_vizezaz2(form::Form& form, const std::string& chuangkou,
                                              platform::Handle jubin,
                                              const capture::Rectangle& code_point,
                                              const capture::Rectangle& zonggupianyi_point,
                                              const std::string& code, const std::string& picname,
                                              const std::string& config) const {
  return read_cell(form, "chicang_data.chicang_zonggu_vizezaz2,窗口" + chuangkou + " ", jubin,
                   code_point, zonggupianyi_point, code, picname, config);
}

Shares chicang_data1::chicang_zonggu_huasheng2(form::Form& form, const std::string& chuangkou,
                                               platform::Handle jubin,
                                               const capture::Rectangle& code_point,
                                               const capture::Rectangle& zonggu_point,
                                               const std::string& code, const std::string& picname,
                                               const std::string& config) const {
  return read_cell(form, "chicang_data.chicang_zonggu_huasheng2,窗口" + chuangkou, jubin,
                   code_point, zonggu_point, code, picname, config);
}

std::optional<TotalAndSellable> chicang_data1::zonggu_kesell3(
    form::Form& form, platform::Handle jubin, const capture::Rectangle& code_point,
    const capture::Rectangle& pianyi_point1, const capture::Rectangle& pianyi_point2,
    const std::string& config1, const std::string& config2, const std::string& picname1,
    const std::string& picname2) const {
  // Fewer than 4 also covers an empty rectangle, so a row that was not found stops here before a
  // thread is started.
  if (code_point.size() < 4 || pianyi_point1.size() < 4 || pianyi_point2.size() < 4) {
    form.log("chicang_data.weituonum_price2,  代码坐标为空");
    return std::nullopt;
  }
  const auto read = [&form, jubin, &code_point](const capture::Rectangle& offset,
                                                const std::string& picname,
                                                const std::string& config) {
    return capture::jietu_zhongjie::jie_zonggu(form, jubin, code_point, offset, picname, config);
  };
  // Each result is an optional around Shares: the outer one is empty when the thread failed, the
  // inner one when the cell gave no number. Both end as an empty half, and the other half is kept.
  const auto [total, sellable] =
      form::run_both<Shares>([&] { return read(pianyi_point1, picname1, config1); },
                             [&] { return read(pianyi_point2, picname2, config2); });
  // A thread that failed left no result: that cell was not read.
  return TotalAndSellable{total.value_or(std::nullopt), sellable.value_or(std::nullopt)};
}

std::optional<std::string> chicang_data1::kebuysell_huasheng2(
    form::Form& form, platform::Handle jubin, const capture::Rectangle& wupianyi_point,
    const std::string& picname, const std::string& config) const {
  // No window number is passed in, so the log line takes it from Tick::chuangkou.
  if (jubin <= platform::handle_floor_control) {
    form.log("chicang_data.kebuysell_huasheng2,窗口" + form::Tick::chuangkou.get() + "   句柄为空");
    return std::nullopt;
  }
  return capture::jietu_zhongjie::jie_text(form, jubin, wupianyi_point, picname, config);
}

}  // namespace account
