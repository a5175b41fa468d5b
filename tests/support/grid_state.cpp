/*
 * Fills a form's fields and widget texts directly, so a trading test starts from a ready grid
 * without running a price refresh.
 */
#include "support/grid_state.h"

#include "base/number_text.h"
#include "gridmodel/celue.h"

namespace testing_support {

void give_grid_state(form::Form& form, const std::vector<long long>& lots,
                     const std::string& jijia) {
  form.celue = std::string(gridmodel::celue_123_321_tongbu);
  form.fangda_chouma = lots;
  // Each lot has two distances: three lots give rows of six and a middle position of 3.
  form.fristrow_juli = std::vector<double>(2 * lots.size(), 1.0);
  form.secondrow_juli = form::DistanceRow(2 * lots.size(), std::string("-1.0"));
  auto& ui = form.ui;
  const std::string middle = base::int_text(static_cast<long long>(lots.size()));
  ui.jijia_txt.setText(jijia);
  ui.duokongnum_txt.setText("0");
  ui.sellge1.setText(middle);
  ui.buyge1.setText(middle);
  ui.kongnum.setText("-10000");
  ui.duonum.setText("10000");
}

}  // namespace testing_support
