/*
 * Chooses which client window answers for a market and checks handle and code before handing the
 * reading on; a failed check gives nullopt, never zero.
 */
#include "account/query_zhongjie.h"

#include <optional>

#include "account/chicang_zhongjie.h"
#include "account/huasheng_columns.h"
#include "base/text.h"
#include "form/tick.h"

namespace account {

Shares query_zhongjie::query_dicang(form::Form& form, const std::string& quanshang) const {
  // Counted in characters: a single Chinese character fills three bytes but still counts as 1 and
  // is refused.
  const bool code_given = base::text_length(form.code.get()) >= 2;
  if (const auto columns = huasheng_columns(quanshang)) {
    if (form.position_huasheng <= platform::handle_floor_control || !code_given)
      return std::nullopt;
    return chicang_zhongjie().chicang_zonggu_huasheng(form, columns->total);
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
