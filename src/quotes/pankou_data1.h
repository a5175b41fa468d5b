#pragma once

#include <optional>
#include <string>

#include "capture/jietu_data2.h"
#include "form/form.h"
#include "form/pass_context.h"
#include "platform/handle.h"
#include "platform/quote_feed.h"

namespace quotes {

// What one reading of the second client's price gave.
struct ScreenPrice {
  // The price read; 0.0 when nothing was read.
  double price = 0.0;
  // The best ask and bid were derived from this price and published.
  bool published = false;
};

// The quote passes: one web quote or one price read off the screen turned into the window's
// price fields and the offset prices of the run state. Keeps no state; create one for each
// call.
class pankou_data1 {
 public:
  // One web quote pass of the price loop for the form's code; `start_time1` is the loop's start
  // (clock seconds). Shows the day's average price, appends a tick row and shows the one-minute
  // speed once 1 s has passed since the start, shows the previous close, best ask, best bid
  // and last price, and sets the offset prices when `duoyifen_txt` holds 4 characters or more.
  // False, with one log line (the same line at most once per 10 s) and nothing changed, when
  // there is no quote: a code shorter than 2 characters, or none from `gettick`. Throws
  // base::ValueError for an offset text that is no number (after the price fields are written).
  bool quotation_tick2(form::Form& form, double start_time1) const;
  // The same for the code and window of the pass's context.
  bool quotation_tick2(form::Form& form, const form::PassContext& context,
                       double start_time1) const;

  // Shows one web quote as a pass does, for the code it was asked for: average price, then,
  // when a loop start is given and 1 s has passed since it, the tick row and the one-minute
  // speed, then the price fields and the offset prices.
  void show_quote(form::Form& form, const std::string& code, const platform::QuoteRecord& record,
                  std::optional<double> start_time1) const;

  // One price read by OCR from the second client's window, kept in Tick::xianjia. For "港股"
  // the best ask and bid are the price plus and minus the step of its Hong Kong band; for "A股"
  // and "美股" the price is rounded to the code's screen step and the best ask and bid lie one
  // step away. They go to the run state and the widgets `ask1`, `bid1`, `nowprice_txt` with the
  // offset prices (offset text not empty). A reading that gave nothing, or a Hong Kong price
  // outside the bands, publishes no best prices (the widgets and offset prices keep theirs; a
  // Hong Kong price outside the bands is still shown). Throws base::ValueError for an offset
  // text that is no number.
  ScreenPrice pankou_xianjia1(form::Form& form, platform::Handle jubin,
                              const capture::Rectangle& xianjia_point, const std::string& config1,
                              const std::string& picname1) const;
  // The same for the market and code of the pass's context.
  ScreenPrice pankou_xianjia1(form::Form& form, const form::PassContext& context,
                              platform::Handle jubin, const capture::Rectangle& xianjia_point,
                              const std::string& config1, const std::string& picname1) const;

  // Reads the best ask and bid from two rectangles; when both were read and lie at most 0.7
  // apart, derives the last price one step below the ask and publishes it (for "港股" with the
  // ask and bid) and the offset prices. A side not read or a pair too far apart gets one log
  // line and publishes nothing.
  void pankou_askbid(form::Form& form, platform::Handle jubin, const capture::Rectangle& askpoint,
                     const capture::Rectangle& bidpoint, const std::string& config1,
                     const std::string& config2, const std::string& picname1,
                     const std::string& picname2) const;
};

}  // namespace quotes
