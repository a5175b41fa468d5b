#pragma once

#include <string>

#include "form/form.h"
#include "platform/handle.h"

namespace account {

// Reads the text of another program's control. Keeps no state; create one for each call.
class chicang_data2 {
 public:
  // The control's text, asked with WM_GETTEXTLENGTH and WM_GETTEXT, without NUL characters;
  // "" when the control has none or is gone. A handle not above 0 is refused with one log line
  // and gives "".
  std::string jubin_text(form::Form& form, platform::Handle jubin) const;
};

}  // namespace account
