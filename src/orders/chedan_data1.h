#pragma once

#include <cstdint>
#include <string>

#include "form/form.h"
#include "form/tick.h"
#include "platform/handle.h"

namespace orders {

// The middle layer of the cancels: hands each request down to the cancel that acts on the
// client, and holds the timeout cancel's expiry test. Keeps no state; create one for each
// call.
class chedan_data1 {
 public:
  // Once `t1` lies `dengdai` seconds back (when above 0; else the seconds `morenshijian`
  // gives), cancels the code's rows in the market's client, logs the timeout line, waits
  // 0.8 s, books the order as filled when the total moved by exactly its quantity, and
  // releases the record. A newer order published meanwhile stays pending.
  void sellbuy_chaoshi_t(form::Form& form, const form::PendingOrder& order, double t1,
                         const std::string& morenshijian, double dengdai);

  void clickcode_dijiaoshibai2(form::Form& form, platform::Handle jubin, const std::string& code,
                               const std::string& quanshang, const std::string& info,
                               std::uint64_t held);
  void chedan_huasheng2(form::Form& form, platform::Handle jubin, const std::string& code,
                        const std::string& quanshang, const std::string& fangxiang,
                        const std::string& info, std::uint64_t held);
  // Both handles must be above 0, else one log line and no click (false).
  bool weituokuang_chedan_btn2(form::Form& form, platform::Handle weituo_btn,
                               platform::Handle chedan_jubin, const std::string& fangxiang);
  void pankou_topbtn_chedan1(form::Form& form, const std::string& fangxiang);
};

}  // namespace orders
