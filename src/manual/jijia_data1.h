#pragma once

#include <string>

#include "form/form.h"

namespace manual {

// The workers behind the base-price buttons. Keeps no state; make one for each call.
class jijia_data1 {
 public:
  // The texts of `nowprice_txt` and `close`, unchanged.
  std::string xianjia2(form::Form& form) const;
  std::string close2(form::Form& form) const;

  // The base price that puts the best bid 0.5 percentage point beyond the current buy level's
  // trigger distance: bid + |bid * (buyge_juli - 0.5) / 100|, to 2 decimals, into jijia_txt.
  void mashangbuy2(form::Form& form) const;
  // The same for the best ask and the sell level: ask - ask * (sellge_juli + 0.5) / 100.
  void mashangsell2(form::Form& form) const;

  // Gap-open helpers: for "S" the gap-up field minus 0.1, for "B" the gap-down field plus 0.1;
  // 0.0 for another direction. Rounded by the code's price decimals.
  double gaokai_jiage(form::Form& form, const std::string& fangxiang) const;
  // For "S" the gap-up field plus 0.3; for "B" it writes the immediate-buy base price into
  // jijia_txt and gives 0.0; 0.0 for another direction.
  double gaokai_juli(form::Form& form, const std::string& fangxiang) const;

  // One pass of the base price from a recent fill: clicks the A-share client's fills tab,
  // finds the current code in the first five rows of its list by OCR, and writes the price of
  // the found row at the position in `shangyibi_txt` into jijia_txt. No list window, an empty
  // or negative position, a code found in no row, a position beyond the rows found or a price
  // that could not be read: one log line each; the last three after the readings. A code found
  // in no row or a position beyond them writes "0"; every other failure leaves jijia_txt as it
  // was.
  void shangyibi2(form::Form& form) const;
};

}  // namespace manual
