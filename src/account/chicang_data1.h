#pragma once

#include <string>

#include "account/shares.h"
#include "capture/jietu_data2.h"
#include "form/form.h"
#include "platform/handle.h"

namespace account {

// The cell readers of the holdings lists: the whole number in the cell `code_point` +
// the offset (entry by entry) of window `jubin`. Nothing, with one log line, for a code under
// 2 characters, a handle up to 10000 or an empty `code_point`; nothing when the cell does not
// read as a whole number. `chuangkou` is the window number written into the log lines.
// Keeps no state; create one for each call.
class chicang_data1 {
 public:
  // The A-share client's holdings list.
  Shares chicang_zonggu_vizezaz2(form::Form& form, const std::string& chuangkou,
                                 platform::Handle jubin, const capture::Rectangle& code_point,
                                 const capture::Rectangle& zonggupianyi_point,
                                 const std::string& code, const std::string& picname,
                                 const std::string& config) const;
  // The HK/US client's holdings panel.
  Shares chicang_zonggu_huasheng2(form::Form& form, const std::string& chuangkou,
                                  platform::Handle jubin, const capture::Rectangle& code_point,
                                  const capture::Rectangle& zonggu_point, const std::string& code,
                                  const std::string& picname, const std::string& config) const;
};

}  // namespace account
