/*
 * Turns a market reading into the form's price fields and the run state in form::Tick. On the web
 * path quotation_tick2 fetches a record and show_quote displays it; on the screen paths
 * pankou_data2 reads the numbers, and what the screen did not give is derived with a price step.
 * pankou_xianjia1 starts from the last price and places the best ask and bid around it, while
 * pankou_askbid starts from the best pair and places the last price under the ask. Once prices are
 * accepted, set_offset_prices works out the offset pair from the ask and bid.
 */
#include "quotes/pankou_data1.h"

#include <cmath>

#include "base/number_text.h"
#include "base/rounding.h"
#include "base/text.h"
#include "form/tick.h"
#include "quotes/offset_prices.h"
#include "quotes/pankou_data2.h"
#include "quotes/price_steps.h"
#include "quotes/tick_table.h"
#include "quotes/window_label.h"

namespace quotes {

namespace {

// The web path forms offset prices only from an offset text of this many characters or more;
// the screen paths from any text that is not empty.
constexpr std::size_t kWebOffsetLength = 4;
constexpr std::size_t kScreenOffsetLength = 1;

// The one-minute speed: how many percent the last price lies above the reference average.
std::string speed_text(double now, double reference) {
  // An average of 0 cannot be divided by. Otherwise 10.10 against 10.00 gives 0.10 / 10.00 * 100,
  // a speed of 1 percent.
  if (reference <= 0) return "0";
  return base::num_text(base::round_exact((now - reference) / reference * 100, 4));
}

}  // namespace

bool pankou_data1::quotation_tick2(form::Form& form, double start_time1) const {
  return quotation_tick2(form, form::PassContext::read(form), start_time1);
}

// The code and the log label both come from `context`, so a change in the form during the pass
// cannot mix two stocks.
bool pankou_data1::quotation_tick2(form::Form& form, const form::PassContext& context,
                                   double start_time1) const {
  const std::string& code = context.code;
  // A pass of the price loop: its lines come under the loop's limit.
  const auto write = [&form](const std::string& line) { form.loops.log_limited(line); };
  if (base::text_length(code) < 2) {
    write(window_label("pankou_data1.quotation_tick2", context) + " 代码框不能为空");
    return false;
  }
  // Gets the same writer, so lines logged through it fall under the loop's limit too.
  const auto record = pankou_data2().gettick(form, code, write);
  if (!record) return false;
  show_quote(form, code, *record, start_time1);
  return true;
}

// Without `start_time1` no tick row is added and the speed field keeps its text; the other fields
// are filled either way.
void pankou_data1::show_quote(form::Form& form, const std::string& code,
                              const platform::QuoteRecord& record,
                              std::optional<double> start_time1) const {
  auto& ui = form.ui;
  const int decimals = web_price_decimals(code);
  // The average price is `volume` divided by `turnover`: 1005 over 100 gives 10.05. A record with
  // no turnover shows 0 instead of dividing by zero.
  const double agv =
      record.turnover > 0 ? base::round_exact(record.volume / record.turnover, decimals) : 0.0;
  ui.junjia.setText(base::num_text(agv));
  // Rows start only once the clock is at least 1 past `start_time1`. The row goes in first because
  // append_tick_row returns the average that the speed is measured against.
  if (start_time1 && form.platform.clock().now() - *start_time1 >= 1) {
    const double reference = append_tick_row(form, record, agv);
    ui.minute1_speed.setText(speed_text(record.now, reference));
  }
  ui.close.setText(base::num_text(record.close));
  ui.ask1.setText(base::num_text(record.ask1));
  ui.bid1.setText(base::num_text(record.bid1));
  ui.nowprice_txt.setText(base::num_text(record.now));
  // Comes last because it throws on an offset text that is no number; the fields above already
  // show the quote by then.
  set_offset_prices(form, record.ask1, record.bid1, decimals, kWebOffsetLength);
}

ScreenPrice pankou_data1::pankou_xianjia1(form::Form& form, platform::Handle jubin,
                                          const capture::Rectangle& xianjia_point,
                                          const std::string& config1,
                                          const std::string& picname1) const {
  return pankou_xianjia1(form, form::PassContext::read(form), jubin, xianjia_point, config1,
                         picname1);
}

// The flag returned with the price is true only when the best ask and bid were set around it. It
// is false when nothing was read, when no price step applies, and for a `quanshang` not handled
// here.
ScreenPrice pankou_data1::pankou_xianjia1(form::Form& form, const form::PassContext& context,
                                          platform::Handle jubin,
                                          const capture::Rectangle& xianjia_point,
                                          const std::string& config1,
                                          const std::string& picname1) const {
  using form::Tick;
  auto& ui = form.ui;
  double p = pankou_data2().pankou_xianjia2(form, jubin, xianjia_point, config1, picname1);
  // Stored before the check below, so after a failed reading the run state holds a last price not
  // above 0 rather than an old one.
  Tick::xianjia = p;
  // Nothing read: the best prices, the offset prices and the price fields keep what the last
  // real reading left; none is made up from 0.0.
  if (p <= 0) return {p, false};

  const std::string& quanshang = context.quanshang;
  if (quanshang == "港股") {
    // The step depends on the price itself. Without one, only the last price is shown and the best
    // prices stay as they were.
    const auto band = hk_price_step(p);
    if (!band) {
      ui.nowprice_txt.setText(base::num_text(p));
      return {p, false};
    }
    // One step to each side: with a step of 0.02, a price of 20.00 gives an ask of 20.02 and a bid
    // of 19.98.
    Tick::ask1 = base::round_exact(p + band->step, band->decimals);
    Tick::bid1 = base::round_exact(p - band->step, band->decimals);
    ui.ask1.setText(base::num_text(Tick::ask1));
    ui.bid1.setText(base::num_text(Tick::bid1));
    ui.nowprice_txt.setText(base::num_text(p));
    // The offset prices are rounded to 3 decimals here, whatever number of decimals the step has.
    set_offset_prices(form, Tick::ask1, Tick::bid1, 3, kScreenOffsetLength);
    return {p, true};
  }
  if (quanshang == "A股" || quanshang == "美股") {
    // Here the step follows from the stock code, not from the price.
    const PriceStep step = screen_price_step(context.code);
    // Rounded and stored again before the step is applied, so all three prices agree: with 2
    // decimals and a step of 0.01, a reading of 10.004 becomes 10.00, with an ask of 10.01 and a
    // bid of 9.99.
    p = base::round_exact(p, step.decimals);
    Tick::xianjia = p;
    Tick::ask1 = base::round_exact(p + step.step, step.decimals);
    Tick::bid1 = base::round_exact(p - step.step, step.decimals);
    set_offset_prices(form, Tick::ask1, Tick::bid1, step.decimals, kScreenOffsetLength);
    ui.ask1.setText(base::num_text(Tick::ask1));
    ui.bid1.setText(base::num_text(Tick::bid1));
    ui.nowprice_txt.setText(base::num_text(p));
    return {p, true};
  }
  // For another `quanshang` the price is kept in the run state and returned, but the fields and
  // the best prices stay untouched.
  return {p, false};
}

void pankou_data1::pankou_askbid(form::Form& form, platform::Handle jubin,
                                 const capture::Rectangle& askpoint,
                                 const capture::Rectangle& bidpoint, const std::string& config1,
                                 const std::string& config2, const std::string& picname1,
                                 const std::string& picname2) const {
  using form::Tick;
  auto& ui = form.ui;
  // Read once, before the screen is, so the label, the market and the stock code below belong to
  // one moment.
  const form::PassContext context = form::PassContext::read(form);
  const auto [ask, bid] = pankou_data2().pankou_askbid2(form, jubin, askpoint, bidpoint, config1,
                                                        config2, picname1, picname2);
  // A side that was not read is no price: a pair with it would pass the check below and give a
  // last price made up from nothing.
  if (ask <= 0 || bid <= 0) {
    form.log(window_label("pankou_data1.pankou_askbid", context) + " ask1或bid1没有识别出来");
    return;
  }
  Tick::ask1 = ask;
  Tick::bid1 = bid;
  // A pair further apart than kMostSpread, whichever side is higher, counts as a misreading: it is
  // logged, and the last price, the offset prices and the fields stay as they were.
  if (std::abs(ask - bid) > kMostSpread) {
    form.log(window_label("pankou_data1.pankou_askbid", context) + " ask1与bid1查值过大ask1:" +
             base::num_text(ask) + "   bid1:" + base::num_text(bid) + ",识别出的结果错误");
    return;
  }
  const std::string& quanshang = context.quanshang;
  if (quanshang == "港股") {
    // Without a step for this ask the last price keeps its earlier value, which is then the one
    // shown below.
    if (const auto band = hk_price_step(ask)) {
      Tick::xianjia = base::round_exact(ask - band->step, band->decimals);
    }
    ui.ask1.setText(base::num_text(ask));
    ui.bid1.setText(base::num_text(bid));
    ui.nowprice_txt.setText(base::num_text(Tick::xianjia));
    set_offset_prices(form, ask, bid, 3, kScreenOffsetLength);
  } else if (quanshang == "A股" || quanshang == "美股") {
    const PriceStep step = screen_price_step(context.code);
    // The last price is taken to be one step under the ask: 10.05 with a step of 0.01 gives 10.04.
    // The bid plays no part in it.
    Tick::xianjia = base::round_exact(ask - step.step, step.decimals);
    set_offset_prices(form, ask, bid, step.decimals, kScreenOffsetLength);
    ui.nowprice_txt.setText(base::num_text(Tick::xianjia));
  }
}

}  // namespace quotes
