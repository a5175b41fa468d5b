/*
 * Checks the lookup that fills the form with the first client's control handles, against the
 * handles the simulated client reports for itself. A test loads a size table, starts a client and
 * runs the lookup for one window number. The controls shared by the whole client and the nine
 * controls of the chosen panel are compared separately, because the lookup can set the first group
 * and leave the second untouched.
 */
#include <gtest/gtest.h>

#include "discovery/init.h"
#include "form/tick.h"
#include "settings/save_zhongjie.h"
#include "sim/desktop_fixture.h"

namespace sim_testing {
namespace {

using platform::sim::VizezazHandles;
using platform::sim::VizezazPanel;

class FirstClientLookup : public DesktopTest {
 protected:
  void use_resolution(const std::string& resolution) {
    form.size_df = shipped_table("size", resolution);
  }
  // The window number reaches bugudinsize through the static Tick::chuangkou, not as an argument,
  // so it has to be assigned before the call.
  void lookup(const std::string& window_number) {
    form::Tick::chuangkou = window_number;
    discovery::init().bugudinsize(form);
  }
  // The nine handles of the current order panel, as the form holds them.
  VizezazPanel panel_on_form() const {
    VizezazPanel p;
    p.trade = form.panel_trade;
    p.code = form.codejubin;
    p.buy_price = form.edit1;
    p.buy_quantity = form.edit2;
    p.sell_price = form.edit3;
    p.sell_quantity = form.edit4;
    p.max_buy = form.maxbuy;
    p.max_sell = form.maxsell;
    p.order_book = form.pankou_s1b1;
    return p;
  }
  // Zeroes the container, which has no counterpart among the nine handles read back from the form.
  static VizezazPanel searched(VizezazPanel p) {
    p.container = 0;
    return p;
  }
  // These handles belong to the client as a whole, so the same values are expected whichever
  // window number was looked up.
  void expect_shared(const VizezazHandles& h) {
    EXPECT_EQ(form.chicang_biaoge, h.holdings_list);
    EXPECT_EQ(form.weituo_biaoge, h.order_list);
    EXPECT_EQ(form.yingkuitop_shuaxin_btn, h.refresh);
    EXPECT_EQ(form.jiner_jubin, h.available_cash);
    EXPECT_EQ(form.shizhi_jubin, h.market_value);
    EXPECT_EQ(form.weituo_btn, h.orders_tab);
    EXPECT_EQ(form.chengjiao_btn, h.fills_tab);
    EXPECT_EQ(form.quanche, h.cancel_all);
    EXPECT_EQ(form.chebuy, h.cancel_buys);
    EXPECT_EQ(form.chesell, h.cancel_sells);
    EXPECT_EQ(form.pankou_topbtn_jubin, h.book_cancel);
  }
};

// The container is left out, so panels count as equal on the nine handles alone.
bool operator==(const VizezazPanel& a, const VizezazPanel& b) {
  return a.trade == b.trade && a.code == b.code && a.buy_price == b.buy_price &&
         a.buy_quantity == b.buy_quantity && a.sell_price == b.sell_price &&
         a.sell_quantity == b.sell_quantity && a.max_buy == b.max_buy && a.max_sell == b.max_sell &&
         a.order_book == b.order_book;
}

// Window numbers start at 1 and the client's panel list at 0, so window 10 has to match panels[9].
TEST_F(FirstClientLookup, FindsEveryControlForEachWindowNumberAndResolution) {
  for (const char* resolution : kResolutions) {
    use_resolution(resolution);
    const auto client = sim.start_vizezaz(10, resolution);
    for (int k = 1; k <= 10; ++k) {
      lookup(std::to_string(k));
      EXPECT_TRUE(panel_on_form() == searched(client->handles().panels[k - 1]))
          << resolution << " window " << k;
      expect_shared(client->handles());
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log().empty()) << log().front();
  }
}

// The number has to match as text: " 2" and "02" are refused although a panel 2 exists. A refused
// number does not stop the shared handles from being set, and it logs nothing.
TEST_F(FirstClientLookup, AWindowNumberOutsideOneToTenSetsOnlyTheSharedHandles) {
  use_resolution("2560_1440");
  const auto client = sim.start_vizezaz(2, "2560_1440");
  for (const char* number : {"0", "11", " 2", "02"}) {
    lookup(number);
    EXPECT_EQ(form.panel_trade, 0) << number;
  }
  expect_shared(client->handles());
  EXPECT_TRUE(log().empty());
}

// A missing client is no early exit: the searches run on an empty list and the closing line
// reports every count as 0.
TEST_F(FirstClientLookup, NothingIsSetWithoutTheClient) {
  use_resolution("2560_1440");
  lookup("1");
  EXPECT_EQ(form.panel_trade, 0);
  EXPECT_EQ(form.chicang_biaoge, 0);
  EXPECT_EQ(form.weituo_btn, 0);
  const auto lines = log();
  // Each of the seven size searches on the empty list writes its own line, then the lookup
  // its three.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "桌面句柄集合child_list为空[]");
  EXPECT_EQ(lines[6], "桌面句柄集合child_list为空[]");
  EXPECT_EQ(lines[7], "init.init_jubin,窗口1 持仓句柄与委托句柄,没有找到");
  EXPECT_EQ(lines[8], "init.init_jubin,撤单句柄,没有找到");
  EXPECT_EQ(lines[9],
            "init.bugudinsize:窗口:1,edit个数:0,trade个数:0,keyonglist个数:0,pankou个数:0");
}

// The client is running, yet weituo_btn stays 0 and one line is logged, so the empty table ends
// the lookup before it stores that button.
TEST_F(FirstClientLookup, AnEmptySizeTableSearchesNothing) {
  sim.start_vizezaz(1, "2560_1440");
  lookup("1");
  EXPECT_EQ(log(), (std::vector<std::string>{"form.size_df为空"}));
  EXPECT_EQ(form.weituo_btn, 0);
}

// The other sizes still give one panel's counts of 4, 1 and 2, but with no order book found none
// of the panel's handles is stored. The shared handles are.
TEST_F(FirstClientLookup, AnUnreadableSizeCellEmptiesOnlyItsSearch) {
  const auto client = sim.start_vizezaz(1, "2560_1440");
  base::Table sizes = shipped_table("size", "2560_1440");
  sizes.set(0, 4, "240");  // the order-book size, one number only
  form.size_df = sizes;
  lookup("1");
  EXPECT_EQ(log(),
            (std::vector<std::string>{
                "init.bugudinsize:尺寸表第4列不是宽,高:240",
                "init.bugudinsize:窗口:1,edit个数:4,trade个数:1,keyonglist个数:2,pankou个数:0"}));
  EXPECT_EQ(form.panel_trade, 0);
  expect_shared(client->handles());

  // An absent cell is refused like an unreadable one, and the log shows 空 in place of its text.
  sizes.set(0, 4, std::nullopt);
  form.size_df = sizes;
  // Without clearing the box, front() would still return the line of the earlier lookup.
  form.ui.messbox.clear();
  lookup("1");
  EXPECT_EQ(log().front(), "init.bugudinsize:尺寸表第4列不是宽,高:空");

  // A size beyond any screen is no size: it would wrap when cut to a pixel count.
  sizes.set(0, 4, "2147483647,2147483647");
  form.size_df = sizes;
  form.ui.messbox.clear();
  lookup("1");
  EXPECT_EQ(log().front(), "init.bugudinsize:尺寸表第4列不是宽,高:2147483647,2147483647");
  EXPECT_EQ(form.panel_trade, 0);
}

// Two panels yield 2 x 4 = 8 edits, 2 trades, 2 x 2 = 4 keyonglist entries and 2 order books, so
// window 3 has nothing to take. The codeedit count is added here, while the lines with a pankou
// count of 0 end without it.
TEST_F(FirstClientLookup, TooFewPanelsForTheWindowNumberSetNoPanelHandle) {
  use_resolution("2560_1440");
  sim.start_vizezaz(2, "2560_1440");
  lookup("3");
  EXPECT_EQ(form.panel_trade, 0);
  EXPECT_EQ(form.edit1, 0);
  EXPECT_EQ(log(),
            (std::vector<std::string>{
                "init.bugudinsize:窗口:3,edit个数:8,trade个数:2,keyonglist个数:4,pankou个数:2"
                ",codeedit个数:2"}));
}

// The lookup overwrites a handle only when it finds a new one, so the form goes on holding handles
// of windows that are gone. Each of the three removals costs one log line: the closed panel halves
// the counts, the lost cancel_sells fails the cancel group although its other two buttons remain,
// and the lost quote_list fails the holdings and orders tables.
TEST_F(FirstClientLookup, HandlesNotFoundAgainKeepTheirValues) {
  use_resolution("2560_1440");
  const auto client = sim.start_vizezaz(2, "2560_1440");
  lookup("2");
  const VizezazPanel before = panel_on_form();
  client->close_panel(2);
  desktop.destroy_window(client->handles().cancel_sells);
  desktop.destroy_window(client->handles().quote_list);
  const Handle old_chebuy = form.chebuy;
  lookup("2");
  EXPECT_TRUE(panel_on_form() == before);
  EXPECT_EQ(form.chebuy, old_chebuy);
  EXPECT_EQ(
      log(),
      (std::vector<std::string>{
          "init.init_jubin,窗口2 持仓句柄与委托句柄,没有找到", "init.init_jubin,撤单句柄,没有找到",
          "init.bugudinsize:窗口:2,edit个数:4,trade个数:1,keyonglist个数:2,pankou个数:1"
          ",codeedit个数:1"}));
}

TEST_F(FirstClientLookup, ChushihuaTakesTheTablesOfMarketAndResolutionItIsHanded) {
  testing_support::ProgramFolder folder(false, true);
  // This form brings its own simulation, so the client has to be started through on_disk.sim();
  // one started through the fixture's sim would be on another desktop.
  testing_support::TestForm on_disk(
      folder.path(), platform::sim::SimOptions{1000.0, testing_support::source_dir()});
  on_disk.ui.quanshang_combox.addItems({"A股"});
  on_disk.ui.quanshang_combox.setCurrentIndex(0);
  // Market and resolution have to be set before the two readers run, since both are handed the
  // form and take their choice from it.
  on_disk.xitong = "1920_1080";
  const auto client = on_disk.sim().start_vizezaz(3, "1920_1080");
  form::Tick::chuangkou = "3";
  discovery::init().chushihua(on_disk, settings::save_zhongjie().read_jubin_size(on_disk),
                              settings::save_zhongjie().read_point_csv(on_disk));
  EXPECT_FALSE(on_disk.size_df.get().empty());
  EXPECT_FALSE(on_disk.point_df.get().empty());
  EXPECT_EQ(on_disk.panel_trade, client->handles().panels[2].trade);
  EXPECT_EQ(on_disk.codejubin, client->handles().panels[2].code);
}

}  // namespace
}  // namespace sim_testing
