/*
 * Simulates test-mode figures after an order: a share total and an amount of money, each moved by
 * 100 times a lot count from suiji_lots. Each method asks for its own count, so the two moves need
 * not match.
 */
#include "account/chicang_data1.h"
#include "account/suiji.h"
#include "base/number_parse.h"
#include "form/field_value.h"

namespace account {

namespace {

// A lot field that holds a lot above 0.
bool holds_lot(const std::string& text) {
  const auto lot = base::read_int(text);
  return lot && *lot > 0;
}

}  // namespace

Shares chicang_data1::chicang_suijizonggu(form::Form& form, long long zhenshizonggu,
                                          const form::PendingOrder& order,
                                          const std::string& fangxiang) const {
  // Both fields must hold a lot, whichever the direction.
  if (!holds_lot(form.ui.buyge_chouma.text()) || !holds_lot(form.ui.sellge_chouma.text())) {
    return std::nullopt;
  }
  const long long move = 100 * suiji_lots(order.quantity);
  // With 3 lots on 1000 shares, "B" gives 1300 and "S" 700.
  if (fangxiang == "B") return zhenshizonggu + move;
  if (fangxiang == "S") return zhenshizonggu - move;
  return std::nullopt;
}

double chicang_data1::suiji_jiner2(form::Form& form, double yanlai_jiner, long long shuliang,
                                   const std::string& fangxiang) const {
  const double bid1 = form::field_float(form.ui.bid1);
  const double ask1 = form::field_float(form.ui.ask1);
  const auto lots = static_cast<double>(suiji_lots(shuliang));
  // 2 lots at a bid of 10.5 add 2100.
  if (fangxiang == "B") return yanlai_jiner + 100 * lots * bid1;
  if (fangxiang == "S") return yanlai_jiner + 100 * lots * ask1;
  return 0.0;
}

}  // namespace account
