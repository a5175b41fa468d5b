/*
 * Fills the client's grid order form with the numbers entered in this program's own window. Three
 * client windows are looked up in turn, and each handle is stored in the form before its window is
 * clicked, so it stays there even when a later lookup fails. The typing then goes to the
 * conditional-order window, not to the grid panel clicked last.
 */
#include "orders/huasheng.h"

#include <mutex>

#include "base/number_parse.h"
#include "base/rounding.h"
#include "discovery/findhwnd.h"
#include "drivers/getf8data.h"
#include "drivers/huashengexe.h"
#include "drivers/input_run.h"

namespace orders {

namespace {

// All three lookups share this window class, so only title and pixel size tell the windows apart.
constexpr const char* kClientClass = "21DD0B3A-05C8-4AB0-B18F-A4387A509C20";

// The first window of the list with the client's class, that title and that size; 0 when none
// (an empty desktop is no news worth a line either).
platform::Handle first_of(form::Form& form, const std::vector<platform::Handle>& windows,
                          const std::string& title, discovery::PixelSize size) {
  if (windows.empty()) return 0;
  const auto found =
      discovery::Findhwnd().class_biaoti_size(form, windows, kClientClass, title, size);
  return found.empty() ? 0 : found.front();
}

}  // namespace

GridOrder huasheng::dir(form::Form& form) {
  GridOrder order;
  order.daima = "IQ";
  order.jijia = base::to_float(form.ui.jijia_txt.text());
  // A base price of 12.34 gives 11.106 and 13.574, so the limits come out as 11.11 and 13.57.
  order.xiaxian = base::round_exact(order.jijia - order.jijia * 0.1, 2);
  order.shangxian = base::round_exact(order.jijia + order.jijia * 0.1, 2);
  order.zhangfu = base::to_float(form.ui.baseup.text());
  order.diefu = base::to_float(form.ui.basedie.text());
  order.shuliang = base::to_int(form.ui.shuliang.text());
  return order;
}

void huasheng::wangge_click(form::Form& form) {
  // Held through lookups, clicks and typing, so no other holder of the lock can put its keys in
  // between.
  std::lock_guard input(drivers::client_input_lock());
  discovery::Findhwnd finder;
  const std::vector<platform::Handle> desk = finder.desk_list_jubin(form);
  const platform::Handle trade = first_of(form, desk, "", {1220, 340});
  if (trade == 0) return;
  form.trade = trade;
  drivers::GetF8data().tongyong_click(form, trade, {377, 132});
  const platform::Handle window = first_of(form, desk, "条件单", {490, 458});
  if (window == 0) return;
  form.tiaojiandan = window;
  drivers::GetF8data().tongyong_click(form, window, {385, 57});
  const platform::Handle grid = first_of(form, finder.desk_list_jubin(form), "", {136, 168});
  if (grid == 0) return;
  form.wangge = grid;
  drivers::GetF8data().tongyong_click(form, grid, {46, 157});

  // A field text that is no number throws here, after the three clicks but before a key is typed.
  const GridOrder o = dir(form);
  drivers::huashengexe typing;
  typing.tiancode_huasheng3(form, window, o.daima, 109, 56);
  typing.tianjijia(form, window, 141, 139, o.jijia);
  typing.tiandan(form, window, 112, 170, o.shangxian);
  typing.tiandan(form, window, 198, 171, o.xiaxian);
  typing.tiandan(form, window, 150, 235, o.zhangfu);
  typing.tiandan(form, window, 150, 269, o.diefu);
  typing.tiandan(form, window, 390, 204, o.shuliang);
}

}  // namespace orders
