#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/table.h"
#include "form/tick.h"
#include "manual/jijia_zhongjie.h"
#include "platform/sim/sim_platform.h"
#include "support/program_folder.h"
#include "support/test_form.h"

namespace {

using platform::sim::Side;
using Lines = std::vector<std::string>;

// The A-share client at 2560_1440 with fills of 600000 at 10.8 (newest), 600036 at 20.1 and
// 600000 at 10.5 in its list, its order list and fills tab on the form, window number 2. The
// real OCR engine reads the list.
struct RecentFill : ::testing::Test {
  RecentFill()
      : form(folder.path(), [&] {
          platform::sim::SimOptions options;
          options.clock_speed = 1000.0;
          options.program_folder = folder.path();
          return options;
        }()) {
    form::Tick::chuangkou = "2";
    form.quanshang = "A股";
    client = form.sim().start_vizezaz(1, "2560_1440");
    form.weituo_biaoge = client->handles().order_list;
    form.chengjiao_btn = client->handles().fills_tab;
    form.point_df = base::from_csv(*base::read_file(folder / "data/A股/point/2560_1440.csv"));
    form.code = "600000";
    auto& account = form.sim().vizezaz_account();
    account.set_cash(100000);
    for (const auto& [code, price] :
         {std::pair<const char*, double>{"600000", 10.5}, {"600036", 20.1}, {"600000", 10.8}}) {
      const auto id = account.place(code, Side::buy, price, 100);
      EXPECT_TRUE(id && account.fill(*id, 100));
    }
    ui.jijia_txt.setText("9.9");
  }

  void pass(const std::string& index) {
    ui.shangyibi_txt.setText(index);
    manual::jijia_zhongjie().shangyibi1(form, "wuyong");
  }

  testing_support::ProgramFolder folder{true, true};
  testing_support::TestForm form;
  form::Ui& ui = form.ui;
  std::shared_ptr<platform::sim::VizezazClient> client;
};

TEST_F(RecentFill, TheIndexChoosesAmongTheCodesRowsTopFirst) {
  pass("1");
  EXPECT_EQ(ui.jijia_txt.text(), "10.5");
  EXPECT_TRUE(client->showing_fills());
  pass("0");
  EXPECT_EQ(ui.jijia_txt.text(), "10.8");
  EXPECT_TRUE(ui.messbox.lines().empty());
}

TEST_F(RecentFill, AnIndexBeyondTheRowsFoundWritesZero) {
  pass("2");
  EXPECT_EQ(ui.jijia_txt.text(), "0");
  EXPECT_EQ(ui.messbox.lines(),
            Lines{"jijia_data1.shangyibi2:窗口2要找的基价所在行超出现有最大行"});
}

TEST_F(RecentFill, ACodeInNoRowWritesZero) {
  form.code = "000001";
  pass("0");
  EXPECT_EQ(ui.jijia_txt.text(), "0");
  EXPECT_EQ(ui.messbox.lines(), Lines{"jijia_data1.shangyibi2:窗口2成交框股票代码坐标没有找到"});
}

// A negative index would count from the end of the rows found: a fill the user did not
// choose. It is refused before the fills tab is clicked.
TEST_F(RecentFill, ANegativeIndexLeavesTheBasePrice) {
  pass("-1");
  EXPECT_EQ(ui.jijia_txt.text(), "9.9");
  EXPECT_FALSE(client->showing_fills());
  EXPECT_EQ(ui.messbox.lines(), Lines{"jijia_data1.shangyibi2:窗口2基价索引不能小于0"});
}

// The offset points beyond the list's window: nothing is captured, the price reads as nothing,
// which is no price of any fill.
TEST_F(RecentFill, APriceThatCannotBeReadLeavesTheBasePrice) {
  base::Table points = form.point_df.get();
  points.set(1, 2, "600,0,600,0");
  form.point_df = points;
  pass("0");
  EXPECT_EQ(ui.jijia_txt.text(), "9.9");
  EXPECT_EQ(ui.messbox.lines(), (Lines{"jietu_dta2.winShot,坐标在窗口外[610, 28, 694, 50]",
                                       "jietu_zhongjie.jie_xianjia,result为空"}));
}

TEST_F(RecentFill, NothingIsClickedWithoutAListOrAnIndex) {
  pass("");
  EXPECT_EQ(ui.messbox.lines(), Lines{"jijia_data1.shangyibi2:窗口2基价索引框不能为空"});
  form.weituo_biaoge = 0;
  pass("");
  form.point_df = base::Table();
  EXPECT_EQ(ui.messbox.lines().back(), "jijia_data1.shangyibi2:窗口2委托框句柄为空");
  form.weituo_biaoge = client->handles().order_list;
  pass("0");
  EXPECT_EQ(ui.messbox.lines().size(), 2u);
  EXPECT_FALSE(client->showing_fills());
  EXPECT_EQ(ui.jijia_txt.text(), "9.9");
}

}  // namespace
