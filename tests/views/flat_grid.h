#pragma once

#include <string>
#include <vector>

#include "base/text.h"
#include "form/form.h"

namespace views_test {

// A grid of the given lots (factor 1) whose curves are flat: every distance is the floor 1,
// both grid positions at the middle.
inline void set_flat_grid(form::Form& form, const std::vector<long long>& lots) {
  form::Ui& ui = form.ui;
  std::vector<std::string> pieces;
  for (long long lot : lots) pieces.push_back(std::to_string(lot));
  ui.chouma.setText(base::join(pieces, ","));
  ui.choumafangda.setText("1");
  form.fangda_chouma = lots;
  ui.sellge1.setText(std::to_string(lots.size()));
  ui.buyge1.setText(std::to_string(lots.size()));
  for (auto* field : {&ui.up_p, &ui.die_p, &ui.up_suofang, &ui.die_suofang, &ui.up_pingyi,
                      &ui.die_pingyi, &ui.pi1}) {
    field->setText("0");
  }
  ui.pi2.setText("1");
  ui.fangda2.setText("1.5");
  ui.fangda3.setText("2");
  ui.minjuli_txt.setText("1");
}

}  // namespace views_test
