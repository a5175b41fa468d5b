#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "form/form.h"
#include "form/tick.h"

namespace orders {

// The three price distance tiers of the timeout cancel.
struct Tiers {
  double dang1 = 0.0;
  double dang2 = 0.0;
  double dang3 = 0.0;
};

// Every cancel the program asks for enters here: the window's cancel buttons, a failed
// submission, and the fill watcher's timeout cancel. `held` is the id of the pending record
// the caller releases with the cancel (0: none). Keeps no state.
class chedan_zhongjie {
 public:
  // The id of the record pending now, 0 when none: a manual cancel of the code's orders
  // releases the record it met.
  static std::uint64_t pending_id();

  // The tiers from dang1 to dang3, each times 10 (to 2 decimals) for a code beginning with "1"
  // or "5". Nothing, with one line (at most once per 10 s), for an empty code or a tier that is
  // no number.
  std::optional<Tiers> shezhi(form::Form& form);

  // The timeout test of the pending buy (sell) the fill watcher hands in with its submit time
  // and its own wait (0: none): the order price's distance behind the best bid (ask) picks
  // timeout1, timeout2 or timeout3 by the tiers, a positive wait replaces them. A record of
  // another code than the current one is released with one line and nothing is cancelled.
  void buychaoshi_t(form::Form& form, const std::optional<form::PendingOrder>& order, double t1,
                    double dengdai);
  void sellchaoshi_t(form::Form& form, const std::optional<form::PendingOrder>& order, double t1,
                     double dengdai);

  // The order book's top button, whatever the market and the direction.
  void pankou_topbtn_chedan(form::Form& form, const std::string& fangxiang);
  // The window's two order-book buttons: that top button for "A股". The HK/US client has no
  // such button, so on its markets they press nothing (not even the A-share client's button
  // an earlier "A股" position query found) and say so in one line.
  void pankou_topbtn_click(form::Form& form, const std::string& fangxiang);
  // The code's rows in the order list of the market's client. For "A股" with "只撤自身" all
  // loops stop after it; the HK/US row cancel stops automatic trading and the fill watcher
  // itself. Another market: nothing.
  void clickcode_dijiaoshibai(form::Form& form, const std::string& fangxiang,
                              const std::string& info, std::uint64_t held = 0);
  // "A股": the order window's cancel button of the direction ("quanche" all, "B", "S"); the
  // pending record `held`, when of that direction, is settled as settle_held does; then for
  // "手工撤单" all loops stop. "港股"/"美股": the code's rows, as clickcode_dijiaoshibai.
  void weituokuang_chedan_btn(form::Form& form, const std::string& fangxiang,
                              const std::string& info, std::uint64_t held = 0);

 private:
  void chaoshi(form::Form& form, const std::optional<form::PendingOrder>& order, double t1,
               double dengdai, bool buy);
};

}  // namespace orders
