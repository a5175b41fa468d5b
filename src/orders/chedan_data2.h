#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "form/form.h"
#include "platform/handle.h"

namespace orders {

// The cancels that act on a client: rows of its order list, its cancel buttons, the order
// book. A row cancel holds the client input from its first click to its last, so no order or
// other cancel clicks in between. `held` is the id of the pending record the caller holds and
// the cancel settles and releases as settle_held does (0: none); a newer record stays pending.
// Keeps no state; create one for each call.
class chedan_data2 {
 public:
  // A-share: clicks the orders tab, reads the code cells of the order list's rows 0 to 3 (the
  // point table's row 2) and double-clicks every row that shows `code`, the lowest first,
  // 0.05 s apart; with `info` "留一手" the topmost stays. Geometry that cannot be built clicks
  // no row (one log line). Then settles `held` if it clicked a row of the code; a list not
  // read, or read without a row of the code, keeps it pending with one line, since the order
  // may stand where the reading failed or misread its row. Returns the rows clicked; nothing
  // when the list was not read whole.
  std::optional<std::size_t> clickcode_chedan_t(form::Form& form, platform::Handle jubin,
                                                const std::string& code,
                                                const std::string& quanshang,
                                                const std::string& info, std::uint64_t held);

  // HK/US: stops automatic trading and the fill watcher (the price loop runs on), clicks every
  // row among the order panel's first five that shows `code`, the lowest first, 0.5 s apart
  // (an `info` of three characters keeps the topmost), logs, then settles `held` as the
  // A-share cancel does. The direction is not used: the code's rows go whatever it is.
  void shougongchedan_huasheng3(form::Form& form, platform::Handle jubin, const std::string& code,
                                const std::string& quanshang, const std::string& fangxiang,
                                const std::string& info, std::uint64_t held);
  // How many rows of `code` the client of the market lists as open orders now (A-share: the
  // order list's rows 0 to 3, after a click on the orders tab; HK/US: the order panel's first
  // five). Nothing when the list could not be read whole (no point table or row geometry, a
  // row that could not be read): the code may stand there unseen.
  std::optional<std::size_t> standing_rows(form::Form& form, platform::Handle jubin,
                                           const std::string& code, const std::string& quanshang);
  // The same clicks without stopping any loop; the rows clicked, nothing when the list was not
  // read whole.
  std::optional<std::size_t> chaoshichedan_huasheng3(form::Form& form, platform::Handle jubin,
                                                     const std::string& code,
                                                     const std::string& quanshang,
                                                     const std::string& info, std::uint64_t held);
  // Cancels every row of `code` in the order list of the market's client, without stopping any
  // loop and holding the client input throughout: the number of rows it cancelled, nothing when
  // the list could not be read whole.
  std::optional<std::size_t> cancel_rows(form::Form& form, platform::Handle jubin,
                                         const std::string& code, const std::string& quanshang);

  // Clicks the five price levels of one side of the A-share order book ("S" the sell side,
  // anything else the buy side), from the point table's row 3. Reads nothing back.
  void click_pankou_chedan(form::Form& form, const std::string& fangxiang);
  // The order book's "撤单" at (26, 10), when there is a point table and the button is known.
  void pankou_topbtn_chedan2(form::Form& form, const std::string& fangxiang);
  // The orders tab, then the order window's cancel button of the direction.
  void weituokuang_chedan_btn3(form::Form& form, platform::Handle weituo_btn,
                               platform::Handle chedan_jubin, const std::string& fangxiang);
};

}  // namespace orders
