#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "capture/jietu_data2.h"
#include "form/form.h"
#include "platform/handle.h"
#include "platform/quote_feed.h"

namespace quotes {

// The quote readers: the web quote of one code, and prices read off a client's screen by OCR.
// Keeps no state; create one for each call.
class pankou_data2 {
 public:
  // The web quote record of `code` (2 to 6 characters), asked once of the process's web quote
  // client: the platform's quote feed, made at start-up for the source "sina". Nothing, with
  // one log line, when the code's length is outside 2 to 6 ("pankou_data2.gettick: code不能为空",
  // nothing asked), the service does not know the code ("pankou_data2.gettick,code的键找不到")
  // or the query failed ("pankou_data2.gettick,行情查询失败:" and why).
  std::optional<platform::QuoteRecord> gettick(form::Form& form, const std::string& code) const;
  // The same with its line handed to `write`: the price loop writes it under the loop's limit.
  std::optional<platform::QuoteRecord> gettick(
      form::Form& form, const std::string& code,
      const std::function<void(const std::string&)>& write) const;

  // One price read by OCR from the rectangle [x1, y1, x2, y2] of window `jubin` (its capture
  // stored under `picname1`), one trailing "." dropped. 0.0 when nothing was read or the text
  // is no number, and, with one log line, for a rectangle of fewer than four numbers.
  double pankou_xianjia2(form::Form& form, platform::Handle jubin,
                         const capture::Rectangle& xianjia_point, const std::string& config1,
                         const std::string& picname1) const;

  // The best ask and the best bid read by OCR from two rectangles of window `jubin` at the
  // same time; each 0.0 when nothing was read. Both 0.0, with one log line, unless both
  // rectangles have exactly four numbers.
  std::pair<double, double> pankou_askbid2(form::Form& form, platform::Handle jubin,
                                           const capture::Rectangle& askpoint,
                                           const capture::Rectangle& bidpoint,
                                           const std::string& config1, const std::string& config2,
                                           const std::string& picname1,
                                           const std::string& picname2) const;

  // The best ask read by OCR from the rectangle typed in x1, y1, x2, y2 of window
  // `panel_trade`, and the best bid from that rectangle shifted by x_pianyi, y_pianyi, at the
  // same time. A pair more than 0.7 apart is no pair: one log line, nothing shown. Otherwise
  // ask, bid and their mid price are shown (cut to 2 decimals first unless the code is priced
  // to 0.001), and with an offset in duoyifen_txt the offset prices are set. A reading that
  // yields nothing leaves the ask or bid it would have set. A rectangle field that is no whole
  // number throws base::ValueError naming it.
  void pankou_s1b12(form::Form& form, platform::Handle panel_trade) const;
};

}  // namespace quotes
