#pragma once

#include "form/form.h"

namespace control {

// The data check: re-applies the market, the window/code entry and the resolution, looks up
// the first client's controls again and logs the shares held of the code ("余额:").
class helper {
 public:
  void yanzhengshuju(form::Form& form);
};

}  // namespace control
