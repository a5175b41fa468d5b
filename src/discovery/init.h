#pragma once

#include "base/table.h"
#include "form/form.h"

namespace discovery {

// Finds the two trading clients' controls and stores their handles on the form. A handle that
// a lookup does not find keeps its earlier value.
class init {
 public:
  // The position query for "A股": takes the size and point tables of the market and
  // resolution just read as the form's, then looks up the first client's controls.
  void chushihua(form::Form& form, base::Table size_df, base::Table point_df);
  // The first client's controls in the order window "专业版下单": the shared ones, and those
  // of the order panel that the window number picks, recognised by class and caption or by
  // class and the pixel sizes of row 0 of the size table.
  void bugudinsize(form::Form& form);
  // The second client's panels, the trade panel of the window number counted in screen order
  // along the axis typed in trade_xyzhou.
  void huasheng_jubin(form::Form& form);
};

}  // namespace discovery
