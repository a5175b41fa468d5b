#pragma once

#include <cstdint>
#include <optional>

#include "form/form.h"
#include "form/pass_context.h"
#include "platform/handle.h"
#include "quotes/pankou_data1.h"

namespace quotes {

// What the one-shot quote refresh read, for the position query to take its base price from.
struct YiciQuote {
  // The previous close of the web quote just shown in `close`; nothing when no web quote was
  // shown.
  std::optional<double> close;
  // The price just read off the second client's screen; 0.0 when nothing was read (and on the
  // web path).
  double xianjia = 0.0;
};

// The quotes' entry points: the price loop with its grid pass after every quote, and the
// one-shot quote of the position query. Keeps no state; create one for each use.
class pankou_zhongjie {
 public:
  // The body of the price loop's run `run` in the form's loop frame. Empties the rebound and
  // pullback lot lists, takes its start time, then while the run may go on: one quote pass, one
  // grid pass, 0.03 s. A pass without a fresh quote, or one that fails, ends the loop as the
  // frame ends a failed price loop. `jubin` is the second client's trade panel, read by the
  // screen path.
  void getpankou(form::Form& form, platform::Handle jubin, std::uint64_t run) const;

  // One quote pass for the market, window number and code of the pass's context: the web quote
  // while `paqu` is ticked, else the price the second client shows. False when it got no fresh
  // quote; the reason is in the log.
  bool loop_paqu(form::Form& form, const form::PassContext& context, double t1,
                 platform::Handle jubin) const;

  // One grid pass on the prices just shown, for the same context.
  void loop_get_juli_chouma(form::Form& form, const form::PassContext& context) const;

  // One quote on the caller's thread: the web quote while `paqu` is ticked (its price fields
  // and offset prices; no tick row), else the price read off the trade panel `jubin` for
  // "港股" and "美股". A failed web query writes its log line and nothing else. Throws
  // base::ValueError for an offset text that is no number.
  YiciQuote getpankou_yici(form::Form& form, platform::Handle jubin) const;

 private:
  // The screen path: the reading of the last price at the market's rectangle for the local
  // time; nothing when the market has no rectangle then.
  std::optional<ScreenPrice> screen_quote(form::Form& form, const form::PassContext& context,
                                          platform::Handle jubin) const;
};

}  // namespace quotes
