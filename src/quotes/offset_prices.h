#pragma once

#include <cstddef>

#include "form/form.h"

namespace quotes {

// Sets the offset prices of the run state from a best ask and bid: `duoyifen_s1` one offset
// below the ask, then `duoyifen_b1` one offset above the bid, each rounded to `decimals`. The
// offset is the text of `duoyifen_txt`; a text shorter than `min_length` characters leaves both
// as they were. A side without a price (not above 0: nothing offered at the limit, or a
// suspended stock) gets 0.0, "no price", never a made-up price below zero. Throws
// base::ValueError when the offset text is long enough but no number.
void set_offset_prices(form::Form& form, double ask1, double bid1, int decimals,
                       std::size_t min_length);

}  // namespace quotes
