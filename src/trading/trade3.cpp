#include "trading/trade3.h"

#include <cmath>
#include <cstdlib>

#include "account/chicang_zhongjie.h"
#include "base/number_text.h"
#include "form/field_value.h"
#include "form/market.h"
#include "trading/field_tests.h"
#include "trading/trade4.h"

namespace trading {

namespace {

constexpr double kRefusalPause = 5.0;
constexpr double kLeastBuy = 100.0;
constexpr long long kLeastCutSell = 100;

}  // namespace

void trade3::bufenqu_buy(const std::string& quanshang, const std::string& daima, double jiage,
                         long long chouma, const std::string& fangxiang, form::Form& form) const {
  if (!(jiage > 0)) return;
  const bool huasheng = form::served_by_huasheng(quanshang);
  const double power = huasheng ? static_cast<double>(form::field_int(form.ui.duonum))
                                : account::chicang_zhongjie().current_jiner(form, form.jiner_jubin);
  // A broker refuses an A-share buy of odd shares, and its refusal may open a dialog over the
  // order window: what the cash buys is cut to whole lots.
  const double affordable =
      huasheng ? power / jiage : std::floor(power / jiage / kLeastBuy) * kLeastBuy;
  if (affordable < kLeastBuy) {
    log_and_pause(form, "trade3.bufenqu_buy,可买数量为0", kRefusalPause);
    return;
  }
  // Refused as on the sell side, which mends a fault: the first-trade path hands its gap lot on
  // untested, and an order of no shares would be refused by the driver, fail its submission check
  // and so cancel the code's standing orders in the client.
  if (chouma <= 0) {
    form.log("trade3.bufenqu_buy,筹码不能为0");
    return;
  }
  const long long num = static_cast<double>(chouma) <= affordable
                            ? chouma
                            : static_cast<long long>(std::floor(affordable));
  trade4(gate_).trade_buysell(form, quanshang, daima, num, jiage, fangxiang);
}

void trade3::bufenqu_sell(const std::string& quanshang, const std::string& daima, double jiage,
                          long long chouma, const std::string& fangxiang, form::Form& form) const {
  if (!(jiage > 0)) return;
  const long long sellable = form::served_by_huasheng(quanshang)
                                 ? std::llabs(form::field_int(form.ui.kongnum))
                                 : account::chicang_zhongjie().sellkeyong_bymemory(form);
  if (sellable < 1) {
    log_and_pause(form, "trade3.bufenqu_sell,可卖为0", kRefusalPause);
    return;
  }
  if (chouma <= 0) {
    form.log("trade3.bufenqu_sell,筹码不能为0");
    return;
  }
  long long num = chouma;
  if (chouma > sellable) {
    if (sellable < kLeastCutSell) {
      log_and_pause(form,
                    " 代码:" + daima + " 价格:" + base::num_text(jiage) + " 数量:" +
                        base::int_text(chouma) + "超出,最大可卖量" + base::int_text(sellable),
                    kRefusalPause);
      return;
    }
    num = sellable;
  }
  trade4(gate_).trade_buysell(form, quanshang, daima, num, jiage, fangxiang);
}

}  // namespace trading
