#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/query_zhongjie.h"
#include "base/table.h"
#include "form/tick.h"
#include "platform/sim/sim_platform.h"
#include "support/program_folder.h"
#include "support/test_form.h"

namespace account_test {

using Holdings = std::vector<std::pair<std::string, long long>>;

// A bare form on the simulated desktop, whose clock runs a thousand times faster than real
// time, in a fresh program folder with the shipped data; the clients' pictures are read by
// the machine's OCR engine, or by the program a test names instead.
class SharesTest : public ::testing::Test {
 protected:
  explicit SharesTest(std::optional<std::string> ocr_program = std::nullopt,
                      double clock_speed = 1000.0)
      : form(folder.path(),
             [&] {
               platform::sim::SimOptions options;
               options.clock_speed = clock_speed;
               options.program_folder = folder.path();
               options.ocr_program = std::move(ocr_program);
               return options;
             }()),
        sim(form.sim()) {}

  // The market in the form and in its combo, and the window number "1".
  void select_market(const std::string& market) {
    form::Tick::chuangkou = "1";
    form.quanshang = market;
    form.ui.quanshang_combox.clear();
    form.ui.quanshang_combox.addItems({"A股", "港股", "美股"});
    form.ui.quanshang_combox.setCurrentIndex(market == "美股" ? 2 : market == "港股" ? 1 : 0);
  }

  static void hold(platform::sim::SimAccount& account, const Holdings& holdings) {
    for (const auto& [code, total] : holdings) account.set_holding(code, total, total);
  }

  // The A-share client at 2560_1440 with its controls on the form, and the code selected from
  // a code list of `entries` entries.
  std::shared_ptr<platform::sim::VizezazClient> start_a_shares(const std::string& code,
                                                               int entries = 5) {
    select_market("A股");
    const auto client = sim.start_vizezaz(1, "2560_1440");
    form.panel_trade = client->handles().panels[0].trade;
    form.chicang_biaoge = client->handles().holdings_list;
    form.yingkuitop_shuaxin_btn = client->handles().refresh;
    form.point_df = base::from_csv(*base::read_file(folder / "data/A股/point/2560_1440.csv"));
    form.code = code;
    std::vector<int> rows;
    for (int r = 0; r < entries; ++r) rows.push_back(r);
    form.codecount = rows;
    return client;
  }

  // The HK/US client for the market with its holdings panel on the form, and the code selected.
  std::shared_ptr<platform::sim::HuashengClient> start_huasheng(const std::string& market,
                                                                const std::string& code) {
    select_market(market);
    const auto client = sim.start_huasheng(1, market);
    form.position_huasheng = client->handles().position;
    form.code = code;
    return client;
  }

  account::Shares query() {
    return account::query_zhongjie().query_dicang(form, form.quanshang.get());
  }

  std::vector<std::string> log() const { return form.ui.messbox.lines(); }

  // The button-down messages a window received.
  std::size_t clicks_on(platform::Handle window) const {
    std::size_t n = 0;
    for (const auto& call : sim.trace().calls()) {
      if (call.window == window && call.message == platform::wm_lbuttondown) ++n;
    }
    return n;
  }

  // A window made narrower, keeping its left edge.
  void narrow(platform::Handle window, int width) {
    auto rect = *sim.desktop().window_rect(window);
    rect.right = rect.left + width;
    sim.desktop().move_window(window, rect);
  }

  bool has_picture(const std::string& name) const {
    return std::filesystem::exists(folder / ("picture/" + name + ".png"));
  }

  testing_support::ProgramFolder folder;
  testing_support::TestForm form;
  platform::sim::SimPlatform& sim;
};

}  // namespace account_test
