#pragma once

#include <string>
#include <vector>

#include "capture/jietu_data2.h"

namespace capture {

// The rectangles of the rows that show a code, in row order.
using Rows = std::vector<Rectangle>;

// The fan-outs of the code-row locators: every row read at the same time on a thread of its
// own, the results collected in row order whichever thread ends first.
class point_data {
 public:
  // At most the first 11 rows of `rowlist` (and as many as `picnamelist` names).
  static Rows weituocode_point2(form::Form& form, platform::Handle jubin, const std::string& code,
                                const Rectangle& basepoint, const std::vector<int>& rowlist,
                                int hanggao, const std::string& config,
                                const std::vector<std::string>& picnamelist);
  // One row, on one thread.
  static Rows weituo_codepoint_single2(form::Form& form, platform::Handle jubin,
                                       const std::string& code, const Rectangle& codepoint, int row,
                                       int hanggao, const std::string& config,
                                       const std::string& picname);
  // Rows 0 to 4 of an HK/US client list panel.
  static Rows chicang_codepoint_huasheng2(form::Form& form, const std::string& quanshang,
                                          const std::string& code, platform::Handle jubin);
};

}  // namespace capture
