#include "account/query_zhongjie.h"

#include <optional>

#include "account/chicang_zhongjie.h"
#include "base/text.h"
#include "form/tick.h"

namespace account {

namespace {

// Handles of either client are valid above this value.

// In the second client's holdings panel, the offset from a row's code cell to its
// total-shares cell; nothing for a market that client does not serve.
std::optional<capture::Rectangle> huasheng_total_offset(const std::string& quanshang) {
  if (quanshang == "美股") return capture::Rectangle{255, 0, 243, 0};
  if (quanshang == "港股") return capture::Rectangle{208, 0, 200, 0};
  return std::nullopt;
}

}  // namespace

Shares query_zhongjie::query_dicang(form::Form& form, const std::string& quanshang) const {
  const bool code_given = base::text_length(form.code.get()) >= 2;
  if (const auto offset = huasheng_total_offset(quanshang)) {
    if (form.position_huasheng <= platform::handle_floor_control || !code_given)
      return std::nullopt;
    return chicang_zhongjie().chicang_zonggu_huasheng(form, *offset);
  }
  if (form.panel_trade <= platform::handle_floor_control || !code_given) return std::nullopt;
  if (form.point_df.get().empty()) {
    form.log("query_zhongjie.query_dicang:窗口" + form::Tick::chuangkou.get() +
             " 代码框不能为空或句柄框不能为空");
    return std::nullopt;
  }
  return chicang_zhongjie().zonggu_vizezaz(form);
}

}  // namespace account
