#pragma once

#include <optional>
#include <string>

#include "form/form.h"

namespace orders {

// The second witness of a failed order the order list does not show: the figure the client
// itself keeps for the account's standing orders of the order's side. A buy standing lowers
// the available funds (A-share client) or raises the frozen funds (HK/US client) by at least
// its amount; a sell standing takes its quantity out of the sellable shares of the code while
// the total holds them. Moves since the order's keys (its `standing_before`) are what it can
// show: an order of the account that stood before then is told apart from it.
struct StandingWitness {
  std::string name;           // what the trader reads in the line, e.g. "冻结资金"
  std::optional<double> now;  // nothing: not read
  // The order's rest (all but a part its total shows filled) still shows in the figure.
  bool shows_rest = false;
};

// Reads the witness of the failed order `order`, the code's total having just been read as
// `total`, `part` of the order filled; nothing when the order keeps no figure from before its
// keys.
std::optional<StandingWitness> read_standing(form::Form& form, const form::PendingOrder& order,
                                             long long total, long long part);

// A fill of the watched order's code (`quantity` shares in `direction` at `price`, in `market`)
// was booked: the order's total before and the figure from before its keys move by what the
// fill moved, so that neither passes for the watched order's own late fill.
void tell_fill(const std::string& market, form::PendingOrder& watched, const std::string& direction,
               long long quantity, double price);

// The same for every order of the code watched for its late listing.
void tell_booked_fill(form::Form& form, const std::string& code, const std::string& direction,
                      long long quantity, double price);

}  // namespace orders
