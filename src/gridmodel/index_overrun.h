#pragma once

#include <string_view>

#include "form/form.h"

namespace gridmodel {

// A grid position that does not fit the grid rows: one log line "<label>,窗口<window> 索引超出"
// and a pause of 0.5 s, which keeps a price loop stuck on a bad position from flooding the log.
// The caller then gives its zero result. `chuangkou` is the window number of the pass.
void index_overrun(form::Form& form, std::string_view chuangkou, std::string_view label);

}  // namespace gridmodel
