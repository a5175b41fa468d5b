#pragma once

#include <string>
#include <vector>

#include "form/form.h"

namespace testing_support {

// A grid as the price refresh leaves it for trading: the "买123_321卖,同步分时" strategy, the lot
// list, rows of trigger distances twice its length, both grid positions at the middle, base
// price `jijia`, net position 0 and wide limits.
void give_grid_state(form::Form& form, const std::vector<long long>& lots,
                     const std::string& jijia);

}  // namespace testing_support
