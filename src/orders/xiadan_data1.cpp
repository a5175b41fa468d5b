/*
 * Enters single buy and sell orders in the broker clients and hands each one to a check that
 * compares the account with its state before the keys. The A-share entries share one sequence and
 * differ in the figures, the counting and the check they plug into it; the HK/US entries write out
 * a like sequence of their own. In both, the before-figures are read under the client input lock
 * and ahead of the typing, since a figure read later could already contain the order. The last two
 * methods only type a code.
 */
#include "orders/xiadan_data1.h"

#include <cmath>
#include <functional>
#include <mutex>
#include <optional>

#include "account/chicang_zhongjie.h"
#include "account/huasheng_columns.h"
#include "base/number_text.h"
#include "capture/point_zhongjie.h"
#include "drivers/getf8data.h"
#include "drivers/huashengexe.h"
#include "drivers/input_run.h"
#include "orders/order_record.h"
#include "orders/xiadan_data2.h"

namespace orders {

namespace {

using account::chicang_zhongjie;

// One A-share order as its entry received it.
struct AShareOrder {
  // The strings are references to the entry's own arguments, so the struct is good only while that
  // entry runs.
  const std::string& chuangkou;
  platform::Handle jiage_jubin, num_jubin;
  const std::string& daima;
  double jiage;
  long long shuliang;
  const std::string& fangxiang;
};

// The account figures an A-share check compares with, read before the keys: the buyable or
// sellable figure, and for a buy the available funds.
struct Before {
  double figure = 0.0;
  // Empty for a sell. The entry does not test it, so a buy with no funds figure is still typed and
  // the check receives the empty value.
  std::optional<double> funds;
};

// The check that follows an A-share entry: (figures before, total before).
using AShareCheck =
    std::function<void(double amount, const Before& before, long long total_before)>;

// Snapshots, keys, 0.3 s, check. `total_before` is read first; nothing is typed without it.
void enter_vizezaz(form::Form& form, const AShareOrder& o, const std::string& label,
                   const std::function<std::optional<long long>()>& total_before,
                   const std::function<Before()>& available, bool counted,
                   const AShareCheck& check) {
  // Held until the check returns, so no other holder of the lock can enter an order between the
  // before-figures and the check that relies on them.
  std::lock_guard input(drivers::client_input_lock());
  const auto total = total_before();
  if (!total) {
    form.log(label + ",窗口" + o.chuangkou + " 下单前持仓读不出,不下单");
    return;
  }
  // Runs only once the total is known; a refused order therefore costs no further reads and leaves
  // the counter alone.
  const Before before = available();
  const double amount = order_amount(o.shuliang, o.jiage);
  // Raised before the keys and not taken back here, so it counts orders typed, whatever the check
  // then finds.
  if (counted) ++form::Tick::n;
  drivers::GetF8data().buysell_vizezaz3(form, o.chuangkou, o.jiage_jubin, o.num_jubin, o.daima,
                                        o.jiage, o.shuliang, o.fangxiang);
  form.platform.clock().sleep(0.3);
  check(amount, before, *total);
}

// The A-share checks in use, bound to the order.
AShareCheck buy_check(form::Form& form, const AShareOrder& o) {
  // The order is captured by reference. That holds because enter_vizezaz calls the check before
  // the entry's local order goes away; a check stored for later would point at a dead object.
  return [&form, &o](double amount, const Before& before, long long total) {
    xiadan_data2().buy_static2(form, o.daima, o.jiage, o.shuliang, amount, o.fangxiang,
                               before.figure, total, before.funds);
  };
}

AShareCheck sell_check(form::Form& form, const AShareOrder& o) {
  // Same lifetime rule as in buy_check. The funds are not passed on, as a sell is judged by its
  // sellable figure and the total.
  return [&form, &o](double amount, const Before& before, long long total) {
    xiadan_data2().sell_static2(form, o.daima, o.jiage, o.shuliang, amount, o.fangxiang,
                                before.figure, total);
  };
}

// An amount a label shows, whole, as the before-value of the amount-snapshot entry.
std::function<std::optional<long long>()> label_amount(form::Form& form,
                                                       const std::atomic<platform::Handle>& label) {
  // The label's handle is captured by reference and used when enter_vizezaz calls this under the
  // lock, not when the entry builds it. llround goes to the nearest whole number, so 1234.56
  // becomes 1235.
  return [&form, &label]() -> std::optional<long long> {
    return std::llround(chicang_zhongjie().current_jiner(form, label));
  };
}

std::function<Before()> buyable(form::Form& form) {
  return [&form] {
    const chicang_zhongjie account;
    // Reading the buyable figure also refreshes the funds label, so it must come before
    // keyong_zijin; the other way round the funds could be those of an earlier refresh.
    const double figure = account.buykeyong_bymemory(form);
    return Before{figure, account.keyong_zijin(form)};
  };
}

std::function<Before()> sellable(form::Form& form) {
  return [&form] {
    return Before{static_cast<double>(chicang_zhongjie().sellkeyong_bymemory(form)), std::nullopt};
  };
}

std::function<std::optional<long long>()> holdings_total(form::Form& form) {
  // An empty total passes straight through and makes enter_vizezaz refuse the order.
  return [&form] { return chicang_zhongjie().zonggu_vizezaz(form); };
}

}  // namespace

void xiadan_data1::xiadanbuy_click(form::Form& form, const std::string& chuangkou,
                                   platform::Handle jiage_jubin, platform::Handle num_jubin,
                                   const std::string& daima, double jiage, long long shuliang,
                                   const std::string& fangxiang) {
  // This local has to stay alive for the whole call below, because the check built from it keeps a
  // reference.
  const AShareOrder o{chuangkou, jiage_jubin, num_jubin, daima, jiage, shuliang, fangxiang};
  enter_vizezaz(form, o, "xiadan_data1.xiadanbuy_click", holdings_total(form), buyable(form), false,
                buy_check(form, o));
}

void xiadan_data1::xiadansell_click(form::Form& form, const std::string& chuangkou,
                                    platform::Handle jiage_jubin, platform::Handle num_jubin,
                                    const std::string& daima, double jiage, long long shuliang,
                                    const std::string& fangxiang) {
  const AShareOrder o{chuangkou, jiage_jubin, num_jubin, daima, jiage, shuliang, fangxiang};
  // The false leaves form::Tick::n as it is: orders entered through the two click methods are not
  // counted.
  enter_vizezaz(form, o, "xiadan_data1.xiadansell_click", holdings_total(form), sellable(form),
                false, sell_check(form, o));
}

void xiadan_data1::xiadanbuy_memory(form::Form& form, const std::string& chuangkou,
                                    platform::Handle jiage_jubin, platform::Handle num_jubin,
                                    const std::string& daima, double jiage, long long shuliang,
                                    const std::string& fangxiang) {
  const AShareOrder o{chuangkou, jiage_jubin, num_jubin, daima, jiage, shuliang, fangxiang};
  // Takes the amount shown on the shizhi_jubin label as the before-value instead of the shares
  // held, and counts the order in form::Tick::n.
  enter_vizezaz(form, o, "xiadan_data1.xiadanbuy_memory", label_amount(form, form.shizhi_jubin),
                buyable(form), true, buy_check(form, o));
}

void xiadan_data1::xiadansell_memory(form::Form& form, const std::string& chuangkou,
                                     platform::Handle jiage_jubin, platform::Handle num_jubin,
                                     const std::string& daima, double jiage, long long shuliang,
                                     const std::string& fangxiang) {
  const AShareOrder o{chuangkou, jiage_jubin, num_jubin, daima, jiage, shuliang, fangxiang};
  // The sell side reads its before-value from another label than the buy side, jiner_jubin, and is
  // counted as well.
  enter_vizezaz(form, o, "xiadan_data1.xiadansell_memory", label_amount(form, form.jiner_jubin),
                sellable(form), true, sell_check(form, o));
}

void xiadan_data1::buy_huasheng2(form::Form& form, const std::string& daima, double jiage,
                                 long long shuliang, const std::string& fangxiang) {
  // Looked up before the lock is taken, so a market without HK/US columns is turned away without
  // waiting for the client.
  const auto columns = account::huasheng_columns(form.quanshang.get());
  if (!columns) {
    form.log("xiadan_data1.buy_huasheng2,市场" + form.quanshang.get() + "不是港股或美股,不下单");
    return;
  }
  std::lock_guard input(drivers::client_input_lock());
  const auto total = chicang_zhongjie().chicang_zonggu_huasheng(form, columns->total);
  // An unread total empties the field, so the window does not go on showing an older number beside
  // the refusal.
  form.ui.dicang_txt.setText(total ? base::int_text(*total) : "");
  const double jiner = order_amount(shuliang, jiage);
  // A standing buy raises the frozen funds, so the check needs their level from before the keys.
  const auto frozen = chicang_zhongjie().account_dongjie(form);
  // Without both, the order's acceptance and its fill could not be told.
  if (!total || !frozen) {
    form.log("xiadan_data1.buy_huasheng2,窗口" + form::Tick::chuangkou.get() +
             " 下单前持仓或冻结资金读不出,不下单");
    return;
  }
  ++form::Tick::n;
  drivers::huashengexe().buysell_huasheng3(form, form.trade_huasheng, daima, jiage, shuliang,
                                           fangxiang);
  // Written after the increment: with the counter at 4 before this order, the line says 5.
  form.log("窗口" + form::Tick::chuangkou.get() + " ,第" + base::int_text(form::Tick::n) + "次buy");
  form.platform.clock().sleep(0.3);
  xiadan_data2().buy_huasheng3(form, daima, jiage, shuliang, jiner, fangxiang, *frozen, *total);
}

void xiadan_data1::sell_huasheng2(form::Form& form, const std::string& daima, double jiage,
                                  long long shuliang, const std::string& fangxiang) {
  const std::string market = form.ui.quanshang_combox.currentText();
  const std::string w = form::Tick::chuangkou.get();
  const platform::Handle panel = form.position_huasheng;
  // The holdings row is looked up by the form's code while daima is what gets typed, so the
  // before-figures fit the order only when the caller passes the code the form holds.
  const std::string code = form.code.get();
  const auto columns = account::huasheng_columns(market);
  if (!columns) {
    form.log("xiadan_data1.sell_huasheng2,市场" + market + "不是港股或美股,不下单");
    return;
  }
  std::lock_guard input(drivers::client_input_lock());
  const auto rows = capture::point_zhongjie::dicang_codepoint_huasheng1(form, market, code, panel);
  // No row of the code in the holdings list means there is nothing to compare a sell with, so it
  // ends before any key.
  if (rows.empty()) return;
  const std::string head = "chuangkou" + w + "_" + code;
  const auto pair = chicang_zhongjie().zonggu_kesell2(
      form, panel, rows[0], columns->total, columns->sellable, account::kTotalCellConfig,
      account::kTotalCellConfig, head + "_zonggu", head + "_kesell");
  // Both figures are required, as the check gets both. On this return the holdings field keeps its
  // text, whereas a buy clears it.
  if (!pair || !pair->total || !pair->sellable) return;
  form.ui.dicang_txt.setText(base::int_text(*pair->total));
  const double jiner = order_amount(shuliang, jiage);
  ++form::Tick::n;
  drivers::huashengexe().buysell_huasheng3(form, form.trade_huasheng, daima, jiage, shuliang,
                                           fangxiang);
  form.platform.clock().sleep(0.3);
  // The sellable column goes along with its before-value, so the check knows which column that
  // figure came from.
  xiadan_data2().sell_huasheng3(form, daima, jiage, shuliang, jiner, fangxiang, *pair->sellable,
                                columns->sellable, *pair->total);
}

void xiadan_data1::tiancode_vizezaz2(form::Form& form, platform::Handle codejubin,
                                     const std::string& code) {
  // Types the code only: no before-figures, no count and no check belong to it.
  drivers::GetF8data().tiancode_vizezaz3(form, codejubin, code);
}

void xiadan_data1::tiancode_huasheng2(form::Form& form, platform::Handle jubin,
                                      const std::string& neirong, int x, int y) {
  // The same driver call that huasheng::wangge_click uses to type its ticker, here with the
  // position chosen by the caller.
  drivers::huashengexe().tiancode_huasheng3(form, jubin, neirong, x, y);
}

}  // namespace orders
