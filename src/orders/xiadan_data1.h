#pragma once

#include <string>

#include "form/form.h"
#include "platform/handle.h"

namespace orders {

// Order entry into the two clients, each followed by its submission check: the snapshots the
// check needs are taken first, then the order is typed, then the check runs. One order's
// snapshots, keys and check are one run of client input: no other thread's click or paste
// lands in between. Keeps no state; create one for each call.
class xiadan_data1 {
 public:
  // The A-share order panel with these price and quantity boxes. The total of the code held
  // and the buyable (sellable) figure are read before; an order whose total before cannot be
  // read is not entered (one log line): its fill could never be told.
  void xiadanbuy_click(form::Form& form, const std::string& chuangkou, platform::Handle jiage_jubin,
                       platform::Handle num_jubin, const std::string& daima, double jiage,
                       long long shuliang, const std::string& fangxiang);
  void xiadansell_click(form::Form& form, const std::string& chuangkou,
                        platform::Handle jiage_jubin, platform::Handle num_jubin,
                        const std::string& daima, double jiage, long long shuliang,
                        const std::string& fangxiang);

  // The same with an account amount as the before-value (the market value before a buy, the
  // available funds before a sell, read from the labels: no screen capture), counted in `n`.
  // The record carries that amount, whole, where others carry shares: no fill watcher that
  // compares shares may be given it.
  void xiadanbuy_memory(form::Form& form, const std::string& chuangkou,
                        platform::Handle jiage_jubin, platform::Handle num_jubin,
                        const std::string& daima, double jiage, long long shuliang,
                        const std::string& fangxiang);
  void xiadansell_memory(form::Form& form, const std::string& chuangkou,
                         platform::Handle jiage_jubin, platform::Handle num_jubin,
                         const std::string& daima, double jiage, long long shuliang,
                         const std::string& fangxiang);

  // The HK/US client's trade panel of the form. A buy reads the total held and the frozen
  // funds before; a sell the total and sellable shares of the code's holdings row, and enters
  // nothing when the row is not among the first five or cannot be read. Each order entered
  // raises `n`.
  void buy_huasheng2(form::Form& form, const std::string& daima, double jiage, long long shuliang,
                     const std::string& fangxiang);
  void sell_huasheng2(form::Form& form, const std::string& daima, double jiage, long long shuliang,
                      const std::string& fangxiang);

  // Code entry: into the A-share client's code box, and into the field at (x, y) of the HK/US
  // client's trade panel.
  void tiancode_vizezaz2(form::Form& form, platform::Handle codejubin, const std::string& code);
  void tiancode_huasheng2(form::Form& form, platform::Handle jubin, const std::string& neirong,
                          int x, int y);
};

}  // namespace orders
