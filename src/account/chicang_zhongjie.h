#pragma once

#include <string>
#include <vector>

#include "account/shares.h"
#include "capture/jietu_data2.h"
#include "form/form.h"

namespace account {

// The code's total shares held, read by OCR from a client's holdings list. Every call reads
// the client anew; safe on any thread (the GUI thread, the trading loop, the fill watcher).
// A code that the list shows no row of is held 0 times; nothing is returned whenever the
// figure could not be read, each refusal with one log line unless said otherwise.
// Keeps no state; create one for each call.
class chicang_zhongjie {
 public:
  // The first client's holdings list, with the geometry of row 0 of the point table (code
  // cell of the first row, offset to the total cell, row height) and the rows of `codecount`.
  // Nothing, without a log line, when there is no point table. A total read as 43800 is
  // taken for 4800.
  Shares zonggu_vizezaz(form::Form& form) const;

  // The search and the reading behind zonggu_vizezaz: refreshes the list, finds the code's
  // rows among `rowlist` (at most the first 11, one picture name per row) and reads the total
  // cell of the uppermost one. Needs a market text and a window number, and the list's
  // handle above 0.
  Shares zonggu_vizezaz2(form::Form& form, const capture::Rectangle& basepoint,
                         const capture::Rectangle& pianyi_point, const std::vector<int>& rowlist,
                         int hanggao, const std::string& config,
                         const std::vector<std::string>& picnamelist) const;

  // The second client's holdings panel: the cell `pianyi_point` away from the code cell of
  // the code's uppermost row among rows 0 to 4. Needs a market text, a window number and the
  // panel's handle above 10000. The panel is not refreshed.
  Shares chicang_zonggu_huasheng(form::Form& form, const capture::Rectangle& pianyi_point) const;
};

// The OCR settings of the holdings lists' cells.
inline const std::string kCodeCellConfig = "--psm 8 --oem 3 -c tessedit_char_whitelist=0123456789";
inline const std::string kTotalCellConfig = "--psm 6 --oem 3 -c tessedit_char_whitelist=0123456789";

}  // namespace account
