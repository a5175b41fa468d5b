#pragma once

#include <optional>
#include <string>

#include "capture/jietu_data2.h"
#include "form/form.h"

namespace orders {

// The submission checks: each proves that the client took the order just typed, by an account
// figure that must move the expected way within a time limit, and publishes it as the pending
// order; an order not proved is cancelled and never left standing untracked. A check holds no
// pending record before it publishes one, so it clears none. Keeps no state; create one for
// each call.
class xiadan_data2 {
 public:
  // The A-share client: the sellable figure must fall by exactly the quantity within 0.8 s. A
  // buy is proved within 0.7 s by its available funds (`dijiaoqian_zijin` before; nothing when
  // they could not be read) falling by at least its amount and at most the amount × 1.003 + 5
  // (fees), or by the max-buy figure falling by exactly the quantity while the funds fell; the
  // max-buy figure alone only where the funds cannot be read. Otherwise the order book's top
  // button cancels, and the total read again decides: filled whole, the fill is booked; else
  // the code's rows are cancelled, 1.2 s (1.5 s when the total moved against the order) are
  // waited, and a fill that landed during that cancel is still booked.
  void buy_static2(form::Form& form, const std::string& daima, double jiage, long long shuliang,
                   double dijiao_jiner, const std::string& fangxiang, double dijiaoqian_jiner,
                   long long dijiaoqian_zonggu, std::optional<double> dijiaoqian_zijin);
  void sell_static2(form::Form& form, const std::string& daima, double jiage, long long shuliang,
                    double dijiao_jiner, const std::string& fangxiang, double dijiaoqan_num,
                    long long dijiaoqian_zonggu);

  // The shorter variants: 0.8 s on both sides, and after a failure only the top-button cancel
  // and 1.5 s.
  void buy_static2_memory(form::Form& form, const std::string& daima, double jiage,
                          long long shuliang, double dijiao_jiner, const std::string& fangxiang,
                          double dijiaoqian_jiner, long long dijiaoqian_zonggu);
  void sell_static2_memory(form::Form& form, const std::string& daima, double jiage,
                           long long shuliang, double dijiao_jiner, const std::string& fangxiang,
                           double dijiaoqan_num, long long dijiaoqian_zonggu);

  // The HK/US client, 1 s on both sides: a buy is proved by the frozen funds rising from
  // `qiandongjie` by at least its amount `jiner` and at most `jiner` × 1.01 + 100 (its fees),
  // or, where nothing was frozen before and a part filled before the reading, by the code's
  // total risen by that part and the frozen funds by the rest's amount within the same bound; a
  // sell by the sellable shares (the cell `pianyi_kesell_point` of the code's holdings row)
  // falling by exactly the quantity from `qian_num`. The record carries `qian_zonggu`, the total
  // before. An order not proved is waited for 1 s, then the code's rows are cancelled without
  // stopping any loop, and a fill that landed meanwhile is booked. A buy whose frozen funds rose
  // beyond the bound is cancelled so at once, and automatic trading stops with one line.
  void buy_huasheng3(form::Form& form, const std::string& daima, double jiage, long long shuliang,
                     double jiner, const std::string& fangxiang, double qiandongjie,
                     long long qian_zonggu);
  void sell_huasheng3(form::Form& form, const std::string& daima, double jiage, long long shuliang,
                      double jiner, const std::string& fangxiang, long long qian_num,
                      const capture::Rectangle& pianyi_kesell_point, long long qian_zonggu);
};

}  // namespace orders
