#pragma once

#include <optional>
#include <string>

#include "form/form.h"
#include "form/pass_context.h"

namespace gridmodel {

// One grid pass of the price loop, after each quote. When `ask1`, `bid1` and `jijia_txt` all
// hold text, it shows the distances of the best prices from the base price in `now_upjuli` and
// `now_diejuli` and, by the strategy in `celue`, the trigger distances `sellge_juli` and
// `buyge_juli` (written by the two "同步分时" strategies, read as typed by the two "固定距离"
// ones), the lots `sellge_chouma` and `buyge_chouma`, the label `fantanhuitiao_txt` and the
// direction `fangxiang_txt`. Returns the direction shown, or nothing when the pass stopped at
// the guard, the strategy is none of the four, or a fill booking moved the grid state while the
// pass computed (it then writes nothing).
//
// The pass reads everything it works on once, under the grid-state lock (its grid inputs), and
// computes everything before it writes anything. It writes its widgets and publishes its result
// in `grid_pass` under that lock, and only when the grid generation is still the one of its
// context: after a fill booking or a change of code or market it writes nothing and returns
// nothing, and the next pass computes afresh. The direction is written last (after "无"
// whenever another field is about to change), so a direction a reader sees belongs to the lots
// and distances beside it; a reader that wants the whole pass reads `grid_pass`.
//
// A failed pass throws (base::ValueError for a price, a typed trigger distance, a grid field or
// a grid position that is no number) and writes nothing; the price loop catches it, logs it and
// stops, leaving no direction shown.
std::optional<std::string> loop_get_juli_chouma(form::Form& form, const form::PassContext& context);
// A pass of its own, with the market, window number and code of this moment.
std::optional<std::string> loop_get_juli_chouma(form::Form& form);

}  // namespace gridmodel
