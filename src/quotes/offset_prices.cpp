/*
 * Applies the offset in the form's text field to a best ask and bid and stores the two results in
 * form::Tick.
 */
#include "quotes/offset_prices.h"

#include "base/number_parse.h"
#include "base/rounding.h"
#include "base/text.h"
#include "form/tick.h"

namespace quotes {

void set_offset_prices(form::Form& form, double ask1, double bid1, int decimals,
                       std::size_t min_length) {
  const std::string text = form.ui.duoyifen_txt.text();
  if (base::text_length(text) < min_length) return;
  // Parsed before either price is written, so a text that is no number changes neither.
  const double offset = base::to_float(text);
  // With an offset of 0.02 and 2 decimals, an ask of 10.05 gives 10.03, and a bid of 10.04 gives
  // 10.06 below.
  form::Tick::duoyifen_s1 = ask1 > 0 ? base::round_exact(ask1 - offset, decimals) : 0.0;
  form::Tick::duoyifen_b1 = bid1 > 0 ? base::round_exact(bid1 + offset, decimals) : 0.0;
}

}  // namespace quotes
