// The first client's figures read from its labels by window messages.
#include <algorithm>
#include <mutex>

#include "account/chicang_data1.h"
#include "account/chicang_zhongjie.h"
#include "account/refresh_points.h"
#include "base/rounding.h"
#include "drivers/getf8data.h"
#include "drivers/input_run.h"

namespace account {

namespace {

constexpr double kClickPause = 0.05;

void click_and_pause(form::Form& form, platform::Handle window, const std::vector<int>& point) {
  drivers::GetF8data().shuaxin(form, window, point);
  form.platform.clock().sleep(kClickPause);
}

}  // namespace

double chicang_zhongjie::buykeyong_bymemory(form::Form& form) const {
  if (form.panel_trade < platform::handle_floor_panel) return 0.0;
  // The clicks, their pauses and the reading make one run of input: no other click may land
  // between the refresh and the reading.
  std::lock_guard input(drivers::client_input_lock());
  drivers::GetF8data().tongyong_click(form, form.pankou_s1b1, kBestBidPoint);
  form.platform.clock().sleep(kClickPause);
  click_and_pause(form, form.panel_trade, kTradeRefreshPoint);
  return chicang_data1().bymemory2(form, form.maxbuy);
}

long long chicang_zhongjie::sellkeyong_bymemory(form::Form& form) const {
  if (form.panel_trade < platform::handle_floor_panel) {
    form.log("chicang_zhongjie.chicang_zonggu,窗口" + form::Tick::chuangkou.get() + " 句柄为空");
    return 0;
  }
  std::lock_guard input(drivers::client_input_lock());
  click_and_pause(form, form.panel_trade, kTradeRefreshPoint);
  // Within the range of whole numbers before it is cut: a label is no trusted input.
  constexpr double kLargest = 9e15;
  return static_cast<long long>(
      std::clamp(chicang_data1().bymemory2(form, form.maxsell), -kLargest, kLargest));
}

double chicang_zhongjie::current_jiner(form::Form& form, platform::Handle jiner_jubin) const {
  if (jiner_jubin < platform::handle_floor_panel) {
    form.log("可买金额句柄为空");
    return 0.0;
  }
  drivers::GetF8data().shuaxin_chicang(form, form.yingkuitop_shuaxin_btn, kRefreshPoint);
  const double amount = chicang_data1().bymemory2(form, jiner_jubin);
  return amount >= 0 ? base::round_exact(amount, 2) : 0.0;
}

std::optional<double> chicang_zhongjie::keyong_zijin(form::Form& form) const {
  if (form.jiner_jubin < platform::handle_floor_panel) {
    form.log("可买金额句柄为空");
    return std::nullopt;
  }
  return chicang_data1().label_figure(form, form.jiner_jubin);
}

}  // namespace account
