#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/shares.h"
#include "capture/jietu_data2.h"
#include "form/form.h"
#include "form/tick.h"
#include "platform/handle.h"

namespace account {

// The account readings of the trading clients. Every call reads the client anew; safe on any
// thread (the GUI thread, the trading loop, the fill watcher). Keeps no state; create one for
// each call.
//
// Totals of shares are read by OCR from a client's holdings list: a code that the list shows
// no row of is held 0 times; nothing is returned whenever the figure could not be read, each
// refusal with one log line unless said otherwise.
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

  // The total and the sellable shares of a row the caller found (`code_point`, its code cell)
  // in the holdings panel `jubin`, the two cells read at the same time. Nothing, with one log
  // line, when a rectangle has fewer than 4 numbers. No search and no refresh.
  std::optional<TotalAndSellable> zonggu_kesell2(
      form::Form& form, platform::Handle jubin, const capture::Rectangle& code_point,
      const capture::Rectangle& pianyi_point1, const capture::Rectangle& pianyi_point2,
      const std::string& config1, const std::string& config2, const std::string& picname1,
      const std::string& picname2) const;

  // Test mode: the first client's total (zonggu_vizezaz) moved by a random whole number of
  // 100-share lots, at most the order's quantity either way, up for "B" and down for "S".
  // Nothing when there is no point table, the real total could not be read, the direction is
  // neither or the grid shows no lot.
  Shares suiji_zonggu(form::Form& form, const form::PendingOrder& order,
                      const std::string& fangxiang) const;

  // The first client's max-buy figure: the order book's best bid and the trade panel's refresh
  // point are clicked (0.05 s after each), then the label `maxbuy` is read. 0.0 without a
  // click or a log line while `panel_trade` is below 5.
  double buykeyong_bymemory(form::Form& form) const;
  // The first client's sellable figure, cut toward zero: the trade panel's refresh point is
  // clicked (0.05 s after it), then the label `maxsell` is read. 0, with one log line, while
  // `panel_trade` is below 5.
  long long sellkeyong_bymemory(form::Form& form) const;
  // An amount of money a label of the first client shows (available funds, market value),
  // rounded to 2 decimals, after a click on the holdings refresh button. 0.0 for a negative
  // amount, and with one log line for a handle below 5.
  double current_jiner(form::Form& form, platform::Handle jiner_jubin) const;
  // The first client's available funds (its second balance label `jiner_jubin`), read as the
  // figure that proves a buy: the label comes with the refresh of the max-buy reading just
  // before it, so no click of its own. Nothing when it could not be read: the handle is below 5
  // (one log line), the text is blank or no number.
  std::optional<double> keyong_zijin(form::Form& form) const;

  // The frozen funds in the HK/US client's account panel, read by OCR ("2,345.60" reads
  // 2345.6). Nothing when they could not be read: the panel is not known (one log line), the
  // capture or the OCR run failed, or the reading is blank or no number (one log line). A
  // failed reading must not pass for 0.0: the buy check takes a change of this figure for the
  // client's acceptance.
  std::optional<double> account_dongjie(form::Form& form) const;

  // Test mode: an amount around `yanlai_jiner` for an order of `shuliang` shares (see
  // chicang_data1::suiji_jiner2).
  double suiji_jiner(form::Form& form, double yanlai_jiner, long long shuliang,
                     const std::string& fangxiang) const;
};

// The OCR settings of the holdings lists' cells and of the frozen funds.
inline const std::string kCodeCellConfig = "--psm 8 --oem 3 -c tessedit_char_whitelist=0123456789";
inline const std::string kTotalCellConfig = "--psm 6 --oem 3 -c tessedit_char_whitelist=0123456789";
inline const std::string kMoneyConfig = "--psm 6 --oem 3 -c tessedit_char_whitelist=0123456789.,";

}  // namespace account
