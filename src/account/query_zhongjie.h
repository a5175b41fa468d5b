#pragma once

#include <string>

#include "account/shares.h"
#include "form/form.h"

namespace account {

// The account queries of the fill-watching subsystem. Keeps no state; create one for each
// call.
class query_zhongjie {
 public:
  // The shares of the form's code held, from the client that serves the market `quanshang`:
  // the second client's holdings panel for "港股" and "美股" (needs `position_huasheng` above
  // 10000), the first client's holdings list for any other market (needs `panel_trade` above
  // 10000 and a point table). Needs a code of at least 2 characters. Nothing when a need is
  // not met or the figure could not be read; only the missing point table is logged here.
  Shares query_dicang(form::Form& form, const std::string& quanshang) const;
};

}  // namespace account
