/*
 * Reads a best ask and a best bid from two rectangles of one window, checks that they can belong
 * together, and shows them with their mid price. The two readings arrive through the shared
 * Tick::ask1 and Tick::bid1, not as return values, so they are picked up only after both jobs have
 * ended. The code's first character then chooses 3 or 2 decimals, and the rounded pair is written
 * back to the same fields.
 */
#include <cmath>
#include <string>

#include "base/number_parse.h"
#include "base/number_text.h"
#include "base/rounding.h"
#include "base/text.h"
#include "capture/jietu_zhongjie.h"
#include "form/field_value.h"
#include "form/mythread.h"
#include "form/tick.h"
#include "quotes/pankou_data2.h"
#include "quotes/price_steps.h"

namespace quotes {

namespace {

// A price read with more than two digits after the point is cut, not rounded, to two: the
// engine reads a stray pixel as a third digit more often than it misreads a real one.
double cut_to_two_digits(double value) {
  // For 12.347 the pieces are "12" and "347", which gives 12.34 where rounding would give 12.35. A
  // value such as 12.5, or one without a point, comes back as it is.
  const auto pieces = base::split(base::num_text(value), ".");
  if (pieces.size() != 2 || pieces[1].size() < 3) return value;
  return base::read_float(pieces[0] + "." + pieces[1].substr(0, 2)).value_or(value);
}

}  // namespace

void pankou_data2::pankou_s1b12(form::Form& form, platform::Handle panel_trade) const {
  // All six fields are read before the first capture, so a bad one throws while prices and widgets
  // are still untouched.
  const long long x1 = form::field_int(form.ui.x1);
  const long long y1 = form::field_int(form.ui.y1);
  const long long x2 = form::field_int(form.ui.x2);
  const long long y2 = form::field_int(form.ui.y2);
  const long long dx = form::field_int(form.ui.x_pianyi);
  const long long dy = form::field_int(form.ui.y_pianyi);
  const auto i = [](long long v) { return static_cast<int>(v); };
  const capture::Rectangle ask_rect{i(x1), i(y1), i(x2), i(y2)};
  // Both corners move by the same shift, which keeps the size: 10, 20, 60, 40 shifted by 0, 30
  // gives 10, 50, 60, 70.
  const capture::Rectangle bid_rect{i(x1 + dx), i(y1 + dy), i(x2 + dx), i(y2 + dy)};
  const std::string code = form.code.get();

  form::run_both<double>(
      [&] {
        return capture::jietu_zhongjie::jie_s1(form, panel_trade, capture::kPriceConfig, ask_rect,
                                               code + "_s1");
      },
      [&] {
        return capture::jietu_zhongjie::jie_b1(form, panel_trade, capture::kPriceConfig, bid_rect,
                                               code + "_b1");
      });
  double a = form::Tick::ask1;
  double b = form::Tick::bid1;
  // Compares the raw readings, before any cutting or rounding. On this return the widgets and
  // offset prices keep their values, but Tick::ask1 and Tick::bid1 are not put back.
  if (std::abs(a - b) > kMostSpread) {
    form.log("pankou_data2.pankou_s1b12,ask1与bid1查值过大ask1:" + base::num_text(a) +
             "   bid1:" + base::num_text(b) + ",识别出的结果错误");
    return;
  }

  const std::string offset_text = form.ui.duoyifen_txt.text();
  // A code beginning with "5" also needs both sides nonzero to take 3 decimals here; with one side
  // 0.0 it goes through the two-decimal branch.
  const bool three = (base::text_length(code) >= 2 && code.front() == '1') ||
                     (!code.empty() && code.front() == '5' && a != 0.0 && b != 0.0);
  double mid = 0.0;
  if (three) {
    if (!offset_text.empty()) {
      const double offset = form::field_float(form.ui.duoyifen_txt);
      // The offset moves both prices inward: ask 1.236, bid 1.232 and offset 0.001 give 1.235 and
      // 1.233. It is applied to the readings before they are rounded below.
      form::Tick::duoyifen_s1 = base::round_exact(a - offset, 3);
      form::Tick::duoyifen_b1 = base::round_exact(b + offset, 3);
    }
    a = base::round_exact(a, 3);
    b = base::round_exact(b, 3);
    mid = base::round_exact((a + b) / 2, 3);
  } else {
    // Here the cut comes first and the offset prices build on the cut values: 12.347 and 12.32
    // become 12.34 and 12.32, with mid price 12.33.
    a = base::round_exact(cut_to_two_digits(a), 2);
    b = base::round_exact(cut_to_two_digits(b), 2);
    mid = base::round_exact((a + b) / 2, 2);
    if (!offset_text.empty()) {
      const double offset = form::field_float(form.ui.duoyifen_txt);
      const int decimals = web_price_decimals(code);
      form::Tick::duoyifen_s1 = base::round_exact(a - offset, decimals);
      form::Tick::duoyifen_b1 = base::round_exact(b + offset, decimals);
    }
  }
  form::Tick::ask1 = a;
  form::Tick::bid1 = b;
  form.ui.ask1.setText(base::num_text(a));
  form.ui.bid1.setText(base::num_text(b));
  form.ui.nowprice_txt.setText(base::num_text(mid));
}

}  // namespace quotes
