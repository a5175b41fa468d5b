#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "form/tick.h"
#include "support/test_form.h"

namespace gridtest {

inline platform::sim::SimOptions fast_clock() {
  platform::sim::SimOptions options;
  options.clock_speed = 1000;  // the 0.5 s pause of a bad grid position takes 0.5 ms
  return options;
}

// A bare form holding the worked example's grid fields: three lots 100, 200, 300, both grid
// positions at the middle, the gap-open option off.
class GridTest : public ::testing::Test {
 protected:
  GridTest() : GridTest(fast_clock()) {}
  explicit GridTest(platform::sim::SimOptions options)
      : form(std::filesystem::temp_directory_path(), std::move(options)) {
    set_lots({100, 200, 300});
    ui.up_p.setText("1");
    ui.up_suofang.setText("0.1");
    ui.up_pingyi.setText("0");
    ui.die_p.setText("2");
    ui.die_suofang.setText("0.2");
    ui.die_pingyi.setText("2");
    ui.pi1.setText("0");
    ui.pi2.setText("1");
    ui.fangda2.setText("1.5");
    ui.fangda3.setText("2");
    ui.minjuli_txt.setText("0.4");
    form::Tick::chuangkou = "3";
  }

  // The lot list as the controller builds it, with both positions at its middle.
  void set_lots(const std::vector<long long>& lots) {
    std::string chouma;
    for (const long long lot : lots) chouma += (chouma.empty() ? "" : ",") + base::int_text(lot);
    ui.chouma.setText(chouma);
    ui.choumafangda.setText("1");
    form.fangda_chouma = lots;
    set_positions(static_cast<long long>(lots.size()), static_cast<long long>(lots.size()));
  }

  void set_positions(long long sellge1, long long buyge1) {
    ui.sellge1.setText(base::int_text(sellge1));
    ui.buyge1.setText(base::int_text(buyge1));
  }

  void set_gap_open(const std::string& juli_up, const std::string& juli_down,
                    const std::string& chouma_up, const std::string& chouma_down) {
    ui.gaokai_cb.setChecked(true);
    ui.gaokai_juli_txt.setText(juli_up);
    ui.dikai_juli_txt.setText(juli_down);
    ui.gaokai_chouma_txt.setText(chouma_up);
    ui.dikai_chouma_txt.setText(chouma_down);
  }

  std::vector<std::string> log() const { return form.ui.messbox.lines(); }

  testing_support::TestForm form;
  form::Ui& ui = form.ui;
};

}  // namespace gridtest
