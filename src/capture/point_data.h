#pragma once

#include <string>
#include <vector>

#include "capture/jietu_data2.h"

namespace capture {

// The rectangles of the rows that show a code, in row order.
using Rows = std::vector<Rectangle>;

// The rows of a search that show the code, and whether every row searched could be read. A
// row that could not be read may show the code, so a search that found nothing tells that the
// list does not show the code only when every row was read.
struct RowSearch {
  Rows rows;
  bool every_row_read = true;
};

// The fan-outs of the code-row locators: every row read at the same time on a thread of its
// own, the results collected in row order whichever thread ends first.
class point_data {
 public:
  // At most the first 11 rows of `rowlist` (and as many as `picnamelist` names).
  static RowSearch weituocode_point2(form::Form& form, platform::Handle jubin,
                                     const std::string& code, const Rectangle& basepoint,
                                     const std::vector<int>& rowlist, int hanggao,
                                     const std::string& config,
                                     const std::vector<std::string>& picnamelist);
  // One row, on one thread.
  static RowSearch weituo_codepoint_single2(form::Form& form, platform::Handle jubin,
                                            const std::string& code, const Rectangle& codepoint,
                                            int row, int hanggao, const std::string& config,
                                            const std::string& picname);
  // Rows 0 to 4 of an HK/US client list panel.
  static RowSearch chicang_codepoint_huasheng2(form::Form& form, const std::string& quanshang,
                                               const std::string& code, platform::Handle jubin);
};

}  // namespace capture
