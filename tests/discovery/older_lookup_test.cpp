// The older lookup of the first client's controls: the order panel's handles only for exactly
// ten panels, and one panel's controls or none.
#include <gtest/gtest.h>

#include "discovery/helper_data1.h"
#include "form/tick.h"
#include "sim/desktop_fixture.h"

namespace sim_testing {
namespace {

// The sizes of the shipped size table for 2560_1440.
const discovery::OlderLookupSizes kSizes{"52,24", "72,20", "420,320", "240,320"};

class OlderLookup : public DesktopTest {
 protected:
  void lookup(const std::string& window_number, const discovery::OlderLookupSizes& sizes) {
    form::Tick::chuangkou = window_number;
    discovery::helper_data1().bugudinsize(form, sizes);
  }
};

TEST_F(OlderLookup, PanelCountsOtherThanTenSetNoPanelHandle) {
  const auto client = sim.start_vizezaz(3, "2560_1440");
  lookup("1", kSizes);
  EXPECT_EQ(form.panel_trade, 0);
  EXPECT_EQ(form.codejubin, 0);
  EXPECT_EQ(form.chicang_biaoge, client->handles().holdings_list);
  EXPECT_EQ(log(),
            (std::vector<std::string>{
                "init.bugudinsize:窗口:1,edit个数:15,trade个数:3,keyonglist个数:6,pankou个数:3",
                "init:句柄数量数据校验不正确"}));
}

TEST_F(OlderLookup, AWindowNumberTakesItsPanelAndFiveBoxesAfterOneLeadingControl) {
  const auto client = sim.start_vizezaz(10, "2560_1440");
  lookup("0", kSizes);
  EXPECT_EQ(form.panel_trade, 0);
  lookup("9", kSizes);
  const auto& panels = client->handles().panels;
  EXPECT_EQ(form.panel_trade, panels[8].trade);
  EXPECT_EQ(form.pankou_s1b1, panels[8].order_book);
  EXPECT_EQ(form.maxbuy, panels[8].max_buy);
  EXPECT_EQ(form.maxsell, panels[8].max_sell);
  // The simulated client has no leading untitled box, so window 9's code box (the 42nd box)
  // is its panel's buy-price box, and its last box the next panel's code box.
  EXPECT_EQ(form.codejubin, panels[8].buy_price);
  EXPECT_EQ(form.edit3, panels[8].sell_quantity);
  EXPECT_EQ(form.edit4, panels[9].code);
  EXPECT_TRUE(log().empty());
}

TEST_F(OlderLookup, AWindowWhoseBoxesLieBeyondTheListSetsNoneOfTheNine) {
  // Window 10 would need a 51st box: refused whole rather than leaving half a panel.
  sim.start_vizezaz(10, "2560_1440");
  lookup("10", kSizes);
  EXPECT_EQ(form.panel_trade, 0);
  EXPECT_EQ(form.edit1, 0);
  EXPECT_EQ(log(), (std::vector<std::string>{
                       "init.bugudinsize:窗口:10,edit个数:50,trade个数:10,keyonglist个数:20,"
                       "pankou个数:10",
                       "init:句柄数量数据校验不正确"}));
}

TEST_F(OlderLookup, AnUnreadableSizeLogsItsFieldAndFindsNothingBySize) {
  sim.start_vizezaz(10, "2560_1440");
  lookup("1", {"52,24", "72", "420,320", "240,320"});
  EXPECT_EQ(log().front(), "helper_data1.bugudinsize:keyongsize不是宽,高:72");
  EXPECT_EQ(form.maxbuy, 0);
}

}  // namespace
}  // namespace sim_testing
