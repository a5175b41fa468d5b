#include <gtest/gtest.h>

#include "control/helper.h"
#include "form/tick.h"
#include "sim/desktop_fixture.h"

namespace sim_testing {
namespace {

// The data check re-applies the three selections through the form's handlers (here they
// only count their calls), looks up the first client and logs the shares held.
class DataCheck : public DesktopTest {
 protected:
  DataCheck() {
    form.size_df = shipped_table("size", "2560_1440");
    form::Tick::chuangkou = "1";
    form.log("an earlier line");
  }
};

TEST_F(DataCheck, WithTheClientRunningLogsOnlyTheBalance) {
  const auto client = sim.start_vizezaz(1, "2560_1440");
  control::helper().yanzhengshuju(form);
  EXPECT_EQ(form.quanshang_changed_calls, 1);
  EXPECT_EQ(form.chuangkou_changed_calls, 1);
  EXPECT_EQ(form.xitong_changed_calls, 1);
  // No code is selected on this bare form, so no figure is read.
  EXPECT_EQ(log(), (std::vector<std::string>{"余额:读取失败"}));
  EXPECT_EQ(form.panel_trade, client->handles().panels[0].trade);
}

TEST_F(DataCheck, WithoutTheClientLogsWhatTheLookupMissed) {
  control::helper().yanzhengshuju(form);
  const auto lines = log();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "桌面句柄集合child_list为空[]");
  EXPECT_EQ(lines[lines.size() - 2],
            "init.bugudinsize:窗口:1,edit个数:0,trade个数:0,keyonglist个数:0,pankou个数:0");
  EXPECT_EQ(lines.back(), "余额:读取失败");
}

}  // namespace
}  // namespace sim_testing
