// The data check button, end to end: the window's own handlers, the lookup of the A-share
// client and the shares reader against the simulated clients.
#include <gtest/gtest.h>

#include "control/control_fixture.h"
#include "discovery/init.h"

namespace account_test {
namespace {

class DataCheck : public ::testing::Test {
 protected:
  std::vector<std::string> check() {
    started.form->ui.jiaoyanshuju_btn.click();
    return started.form->ui.messbox.lines();
  }

  control_test::Started started;
  platform::sim::SimPlatform& sim = started.sim;
};

TEST_F(DataCheck, LogsTheSharesHeldOfTheCodeOfTheFirstEntry) {
  // The A-share code list's first entry is window 1, "600000".
  const auto client = sim.start_vizezaz(1, "2560_1440");
  auto& account = sim.vizezaz_account();
  account.set_holding("601318", 1200, 1200);
  account.set_holding("600000", 25600, 25600);
  EXPECT_EQ(check(), std::vector<std::string>{"余额:25600"});
  EXPECT_EQ(started.form->panel_trade, client->handles().panels[0].trade);
}

TEST_F(DataCheck, ACodeTheListDoesNotShowIsNoneHeld) {
  sim.start_vizezaz(1, "2560_1440");
  sim.vizezaz_account().set_holding("601318", 1200, 1200);
  EXPECT_EQ(check(),
            (std::vector<std::string>{
                "chicang_zhongjie.chicang_zonggu_vizezaz2:窗口1 持仓代码找不到", "余额:0"}));
}

TEST_F(DataCheck, ReadsTheSecondClientForHongKong) {
  sim.start_huasheng(1, "港股");
  sim.huasheng_account().set_holding("09988", 1200, 1200);
  sim.huasheng_account().set_holding("00700", 12000, 12000);
  started.form->ui.quanshang_combox.setCurrentIndex(1);
  discovery::init().huasheng_jubin(*started.form);  // as the first query finds the panels
  const auto lines = check();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "余额:12000");
}

TEST_F(DataCheck, WithoutAClientSaysNothingWasRead) {
  const auto lines = check();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "桌面句柄集合child_list为空[]");
  EXPECT_EQ(lines[lines.size() - 2],
            "init.bugudinsize:窗口:1,edit个数:0,trade个数:0,keyonglist个数:0,pankou个数:0");
  EXPECT_EQ(lines.back(), "余额:读取失败");
}

}  // namespace
}  // namespace account_test
