/*
 * Rebuilds the lot list from the lot text and its multiplier, then sets both grid position fields
 * to the list's length. The lots "100,200" with multiplier "2" give 200 and 400, and "2" in both
 * fields.
 */
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/number_text.h"
#include "base/text.h"
#include "base/whole_numbers.h"
#include "control/myform.h"
#include "form/field_value.h"

namespace control {

void myForm::choumalen_init() {
  std::vector<long long> lots;
  const std::string multiplier = ui.choumafangda.text();
  if (!multiplier.empty() && multiplier.find('.') != std::string::npos) {
    ui.choumafangda.setText("1");
    log("筹码放大不支持小数点");
    platform.clock().sleep(0.5);
  } else {
    // Parse everything before storing anything: a bad piece leaves the old list and positions.
    const long long factor = form::piece_int(ui.choumafangda, multiplier);
    for (const auto& piece : base::split(ui.chouma.text(), ",")) {
      const auto lot = base::checked_product(form::piece_int(ui.chouma, piece), factor);
      // Thrown when the product can't be held; `lots` is still local, so the list in use is
      // untouched.
      if (!lot) throw base::ValueError("lot out of range: " + piece + "*" + multiplier);
      lots.push_back(*lot);
    }
  }
  // The length must be taken before the move below empties `lots`.
  const std::string len = base::int_text(static_cast<long long>(lots.size()));
  fangda_chouma = std::move(lots);
  ui.buyge1.setText(len);
  ui.sellge1.setText(len);
}

}  // namespace control
