#pragma once

#include <optional>
#include <string>

#include "capture/point_data.h"
#include "form/form.h"
#include "orders/listed_rows.h"

namespace manual {

// The manual order buttons: one limit order of the current code, by hand, in the client of the
// market the combo shows. It stands outside the grid: nothing confirms it, it never becomes
// the pending order, and it moves neither the base price nor the grid. The window keeps one.
// Keeps no state.
class shou_zhongjie {
 public:
  // A buy ("B") and a sell ("S") of `shuliang` shares at the own price `zidinjia` when `zidin_`
  // is ticked, else at the offset price of the direction when `yifen` is, else at the best bid
  // (ask). For "港股" and "美股" it goes into the HK/US client's trade panel, which cancels
  // nothing first: while the grid's order of the code is pending it is refused with one line.
  // Otherwise the A-share client: the code's orders in the top three rows of its order list are
  // cancelled first, then the order is entered through the boxes of the direction. The code is
  // then noted as one a manual order of may stand: the grid's next order of it cancels the
  // code's rows first. While a grid order of the code whose submission was not proved may still
  // be listed late, no manual order goes in (one line): its fill would pass for that order's.
  //
  // Nothing is clicked before everything the order needs has been checked: the client's
  // panel was found, the fields read as numbers (base::ValueError naming the field, when
  // not), the entry would take the values, the point table's rows read. So an order that
  // would be refused cancels nothing. The cancels and the entry are one run of client input.
  void shoubuy(form::Form& form, const std::string& fangxiang) const;
  void shousell(form::Form& form, const std::string& fangxiang) const;

  // The rows 0 to 2 of the A-share order list whose code cell shows the current code, read by
  // OCR at the geometry of the point table's order-list row, and whether every row was read.
  capture::RowSearch weituokuang_codepoint(form::Form& form, const orders::PointRow& list) const;

 private:
  void buysell(form::Form& form, bool buy, const std::string& fangxiang) const;
  // Clicks the orders tab, locates the code's rows and cancels them all; no row is located
  // without the order list's row of the point table. The rows it cancelled; nothing, with one
  // line, when the rows could not all be read: an order of the code may stand unseen, and the
  // new one must not join it.
  std::optional<std::size_t> cancel_listed(form::Form& form,
                                           const std::optional<orders::PointRow>& list,
                                           const std::string& fangxiang) const;
  // The grid's pending order of the code, which the cancels met, is settled before the manual
  // order goes in (its total read again, a fill booked or a part counted, the slot emptied):
  // left pending, the manual order's fill would pass for the grid's. False, with one line, when
  // it could not be settled: no manual order then.
  bool settle_grid_order(form::Form& form, std::size_t clicked) const;
};

}  // namespace manual
