/*
 * Works out new prices and ratios from numbers the caller has read, rounding each result before
 * returning it. The step calculation alone also reads a form field, the base price, and skips it
 * for a three-decimal code.
 */
#include "manual/jisuan_data.h"

#include <array>

#include "base/rounding.h"
#include "form/field_value.h"
#include "form/tick.h"
#include "quotes/price_steps.h"

namespace manual {

namespace {

// The price step by the base price's tier: each upper bound belongs to its own tier.
double tier_step(double jijia) {
  struct Tier {
    double up_to;
    double step;
  };
  static constexpr std::array<Tier, 5> kTiers{{
      {30, 0.01},
      {60, 0.02},
      {120, 0.03},
      {200, 0.04},
      {400, 0.06},
  }};
  // The bounds ascend, so the first match is the tier: 30 gives 0.01, 30.5 gives 0.02, and 401
  // matches nothing and gets 0.1.
  for (const Tier& tier : kTiers) {
    if (jijia <= tier.up_to) return tier.step;
  }
  return 0.1;
}

}  // namespace

double jisuan_data::baifenbi_result(form::Form& form, double yanjia, double baifenbi) const {
  return base::round_exact(yanjia * baifenbi / 100 + yanjia,
                           quotes::web_price_decimals(form.code.get()));
}

double jisuan_data::houjia_jian_yanjia(form::Form& form, double yanjia, double houjia) const {
  if (yanjia == 0) {
    form.log("jisuan_data.houjia_jian_yanjia,窗口" + form::Tick::chuangkou.get() + " 除数不能为0");
    return 0.0;
  }
  return base::round_exact((houjia - yanjia) / yanjia, 4);
}

double jisuan_data::zizeng(form::Form& form, double zidinjia, const std::string& buyissell) const {
  const int sign = buyissell == "S" ? 1 : -1;
  if (quotes::web_price_decimals(form.code.get()) == 3) {
    return base::round_exact(zidinjia + sign * 0.001, 3);
  }
  // The base price picks the tier, not the price being stepped: with a base of 100, "S" takes
  // 20.00 to 20.03.
  const double step = tier_step(form::field_float(form.ui.jijia_txt));
  return base::round_exact(zidinjia + sign * step, 2);
}

}  // namespace manual
