#include "account/chicang_data1.h"

#include "base/text.h"
#include "capture/jietu_zhongjie.h"

namespace account {

namespace {

// Handles up to this value are refused before anything is captured.

// Both readers take the same steps; their log lines differ in the label and in the gap after
// the window number.
Shares read_cell(form::Form& form, const std::string& head, platform::Handle jubin,
                 const capture::Rectangle& code_point, const capture::Rectangle& offset,
                 const std::string& code, const std::string& picname, const std::string& config) {
  if (base::text_length(code) < 2) {
    form.log(head + "代码为空");
    return std::nullopt;
  }
  if (jubin <= platform::handle_floor_control) {
    form.log(head + "持仓句柄为空");
    return std::nullopt;
  }
  if (code_point.empty()) {
    form.log(head + "持仓代码找不到");
    return std::nullopt;
  }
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

}  // namespace account
