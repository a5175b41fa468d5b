/*
 * Feeds the price loop and the one-shot quote from one of two sources: the web quote while `paqu`
 * is ticked, else the price on the second client's panel. Each loop pass reads one context and
 * hands it to the quote step and then to the grid step, so both work for the same market, window
 * and code. The grid step runs only after a successful quote, and a failed quote ends the loop.
 */
#include "quotes/pankou_zhongjie.h"

#include <string>

#include "capture/jietu_zhongjie.h"
#include "form/tick.h"
#include "gridmodel/loop_get_juli_chouma.h"
#include "quotes/pankou_data2.h"
#include "quotes/window_label.h"
#include "quotes/xianjia_point.h"

namespace quotes {

namespace {

constexpr double kPassPause = 0.03;

}  // namespace

void pankou_zhongjie::getpankou(form::Form& form, platform::Handle jubin, std::uint64_t run) const {
  using form::LoopKind;
  form.fantan_chouma = std::vector<long long>{};
  form.huitiao_chouma = std::vector<long long>{};
  auto& clock = form.platform.clock();
  // Taken once for the run, so the 1 s wait before tick rows counts from the loop's start and not
  // from each pass.
  const double t1 = clock.now();
  form.start_time1 = t1;
  const auto one_pass = [&] {
    // Read anew in each pass, so a changed market or code takes effect from the next pass on.
    const auto context = form::PassContext::read(form);
    if (!loop_paqu(form, context, t1, jubin)) return false;
    loop_get_juli_chouma(form, context);
    return true;
  };
  while (form.loops.go_on(LoopKind::price, run)) {
    if (!form.loops.pass(LoopKind::price, run, "pankou_zhongjie.getpankou", one_pass)) return;
    clock.sleep(kPassPause);
  }
}

bool pankou_zhongjie::loop_paqu(form::Form& form, const form::PassContext& context, double t1,
                                platform::Handle jubin) const {
  // The tick box is asked in each pass, so the source can change while the loop runs.
  if (form.ui.paqu.isChecked()) return pankou_data1().quotation_tick2(form, context, t1);
  const auto read = screen_quote(form, context, jubin);
  const std::string label = window_label("pankou_zhongjie.loop_paqu", context);
  // A price of 0 or none is no quote: the pass fails and the loop stops, rather than going on
  // with a line every pass while trading acts on the last price read.
  if (!read) {
    form.loops.log_limited(label + " " + context.quanshang + "此时没有现价坐标");
    return false;
  }
  // Success means published best prices, not just a price read: a Hong Kong price outside the
  // bands is shown, yet fails the pass.
  if (!read->published) form.loops.log_limited(label + " 没有读到现价");
  return read->published;
}

void pankou_zhongjie::loop_get_juli_chouma(form::Form& form,
                                           const form::PassContext& context) const {
  gridmodel::loop_get_juli_chouma(form, context);
}

YiciQuote pankou_zhongjie::getpankou_yici(form::Form& form, platform::Handle jubin) const {
  const auto context = form::PassContext::read(form);
  if (form.ui.paqu.isChecked()) {
    const std::string& code = context.code;
    const auto record = pankou_data2().gettick(form, code);
    if (!record) return {};
    // Passing no start time is what keeps the tick row and the one-minute speed out of a one-shot
    // quote.
    pankou_data1().show_quote(form, code, *record, std::nullopt);
    return {record->close, 0.0};
  }
  const auto read = screen_quote(form, context, jubin);
  // The price is returned even if no best prices were published; a market without a rectangle
  // gives the same 0.0 as an empty reading.
  return {std::nullopt, read ? read->price : 0.0};
}

std::optional<ScreenPrice> pankou_zhongjie::screen_quote(form::Form& form,
                                                         const form::PassContext& context,
                                                         platform::Handle jubin) const {
  const auto point = xianjia_point(context.quanshang, form.platform.clock().local_time());
  if (!point) return std::nullopt;
  return pankou_data1().pankou_xianjia1(form, context, jubin, *point, capture::kPriceConfig,
                                        xianjia_picname(context.chuangkou, context.code));
}

}  // namespace quotes
