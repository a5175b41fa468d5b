/*
 * Computes base prices from the form's fields, either returning a value or writing it into
 * jijia_txt. The two percentage methods read the best quote and a level's distance afresh on each
 * call.
 */
#include "manual/jijia_data1.h"

#include <cmath>

#include "base/number_text.h"
#include "base/rounding.h"
#include "form/field_value.h"
#include "quotes/price_steps.h"

namespace manual {

std::string jijia_data1::xianjia2(form::Form& form) const { return form.ui.nowprice_txt.text(); }

std::string jijia_data1::close2(form::Form& form) const { return form.ui.close.text(); }

void jijia_data1::mashangbuy2(form::Form& form) const {
  const double b = form::field_float(form.ui.bid1);
  const double d = form::field_float(form.ui.buyge_juli);
  const double f = (d - 0.5) / 100;
  // The absolute value means the offset is added whatever its sign: bid 10 and distance -2 give f
  // = -0.025, t = 0.25 and a base price of 10.25.
  const double t = std::abs(b * f);
  form.ui.jijia_txt.setText(base::num_text(base::round_exact(t + b, 2)));
}

void jijia_data1::mashangsell2(form::Form& form) const {
  const double a = form::field_float(form.ui.ask1);
  const double s = form::field_float(form.ui.sellge_juli);
  const double f = (s + 0.5) / 100;
  // Here the sign counts: ask 10 and distance 2 give f = 0.025 and 9.75.
  form.ui.jijia_txt.setText(base::num_text(base::round_exact(a - a * f, 2)));
}

double jijia_data1::gaokai_jiage(form::Form& form, const std::string& fangxiang) const {
  double value = 0.0;
  if (fangxiang == "S") {
    value = form::field_float(form.ui.gaokai_juli_txt) - 0.1;
  } else if (fangxiang == "B") {
    value = form::field_float(form.ui.dikai_juli_txt) + 0.1;
  }
  return base::round_exact(value, quotes::web_price_decimals(form.code.get()));
}

double jijia_data1::gaokai_juli(form::Form& form, const std::string& fangxiang) const {
  double value = 0.0;
  if (fangxiang == "S") {
    value = form::field_float(form.ui.gaokai_juli_txt) + 0.3;
  } else if (fangxiang == "B") {
    // The price goes to jijia_txt; `value` stays 0.0 and is what the caller gets.
    mashangbuy2(form);
  }
  return base::round_exact(value, quotes::web_price_decimals(form.code.get()));
}

}  // namespace manual
