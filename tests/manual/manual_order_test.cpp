// Manual buy and sell in both clients: the code's listed orders cancelled first in the A-share
// client, the price each tick box chooses, and refusals that click nothing at all.
#include "base/errors.h"
#include "drivers/weituoexe.h"
#include "manual/shou_zhongjie.h"
#include "orders/orders_fixture.h"

namespace orders_test {
namespace {

using Points = std::vector<std::pair<int, int>>;

struct Button {
  const char* direction;
  const char* best;  // the best-price field the order takes by default
  Side side;
};

void PrintTo(const Button& b, std::ostream* out) { *out << b.direction; }

const Button kBuy{"B", "bid1", Side::buy};
const Button kSell{"S", "ask1", Side::sell};

class ManualOrder : public OrdersTest, public ::testing::WithParamInterface<Button> {
 protected:
  // The A-share client with the code's orders in rows 0 and 2 of its order list and another
  // code's in row 1, the best prices shown and a quantity typed.
  std::shared_ptr<platform::sim::VizezazClient> start_with_listed_orders() {
    const auto client = start_a_shares();
    vizezaz().set_holding("000001", 500, 500);
    vizezaz().place("600000", Side::buy, 9.9, 100);
    vizezaz().place("000001", Side::sell, 12.5, 100);
    vizezaz().place("600000", Side::sell, 10.1, 100);
    show("9.95", "10.05", " 200 ");
    sim.trace().clear();
    return client;
  }

  // The best prices a quote showed and the quantity typed.
  void show(const char* bid, const char* ask, const char* quantity) {
    form.ui.bid1.setText(bid);
    form.ui.ask1.setText(ask);
    form.ui.shuliang.setText(quantity);
  }

  void click(const Button& b) {
    if (std::string(b.direction) == "B") {
      manual::shou_zhongjie().shoubuy(form, "B");
    } else {
      manual::shou_zhongjie().shousell(form, "S");
    }
  }

  // The open orders as "code side price quantity".
  static std::vector<std::string> described(const std::vector<OpenOrder>& orders) {
    std::vector<std::string> out;
    for (const OpenOrder& o : orders) {
      out.push_back(o.code + (o.side == Side::buy ? " B " : " S ") + std::to_string(o.price) + " " +
                    std::to_string(o.quantity));
    }
    return out;
  }
  static std::string order(const char* code, Side side, double price, long long quantity) {
    return described({OpenOrder{0, code, side, price, quantity}}).front();
  }

  Points double_clicks(Handle list) const {
    Points out;
    for (const Call& c : messages_to(list, platform::wm_lbuttondblclk)) out.push_back(point_of(c));
    return out;
  }
  // Where in the trace the first message of that kind to that window stands.
  std::size_t first(Handle window, platform::Message message) const {
    const auto all = calls();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].kind == Call::Kind::send && all[i].window == window && all[i].message == message) {
        return i;
      }
    }
    return all.size();
  }
};

TEST_P(ManualOrder, TheCodesListedOrdersAreCancelledBottomUpThenTheOrderIsEntered) {
  const Button b = GetParam();
  const auto client = start_with_listed_orders();
  const auto& h = client->handles();
  // The list shows the fills: the orders tab must come before the rows are read.
  drivers::weituoexe().weituochengjiao(form);
  ASSERT_TRUE(client->showing_fills());
  const auto pending = form::Tick::zongorder.publish(form::PendingOrder{});
  sim.trace().clear();

  click(b);

  EXPECT_EQ(double_clicks(h.order_list), (Points{{10, 76}, {10, 28}}));
  const auto& p = h.panels[0];
  const Handle price_box = b.side == Side::buy ? p.buy_price : p.sell_price;
  EXPECT_LT(first(h.orders_tab, platform::wm_lbuttondown),
            first(h.order_list, platform::wm_lbuttondblclk));
  EXPECT_LT(first(h.order_list, platform::wm_lbuttondblclk),
            first(price_box, platform::wm_lbuttondblclk));
  const double price = b.side == Side::buy ? 9.95 : 10.05;
  EXPECT_EQ(described(vizezaz().open_orders()),
            (std::vector<std::string>{order("000001", Side::sell, 12.5, 100),
                                      order("600000", b.side, price, 200)}));
  // Outside the grid: the pending order and the base price stay as they were.
  const auto slot = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->id, pending);
  EXPECT_EQ(form.ui.jijia_txt.text(), "10.0");
  EXPECT_TRUE(log().empty()) << log().front();
}

// Another window covers the order list: the code's orders cannot be told, so none is
// cancelled and the new order is not entered beside them.
TEST_P(ManualOrder, AnOrderListThatCannotBeReadEntersNothing) {
  const Button b = GetParam();
  const auto client = start_with_listed_orders();
  client->set_order_list_covered(true);
  click(b);
  EXPECT_TRUE(double_clicks(client->handles().order_list).empty());
  EXPECT_EQ(vizezaz().open_orders().size(), 3u);
  EXPECT_EQ(vizezaz().sent().size(), 0u);
  ASSERT_FALSE(log().empty());
  EXPECT_EQ(log().back(), "shou_zhongjie.buysell,窗口1 600000委托列表读不出,不下单");
}

TEST_P(ManualOrder, TheOwnPriceComesBeforeTheOffsetPriceBeforeTheBestPrice) {
  const Button b = GetParam();
  start_a_shares();
  show("9.95", "10.05", "100");
  form.ui.zidinjia.setText("9.5");
  form::Tick::duoyifen_b1 = 9.96;
  form::Tick::duoyifen_s1 = 10.04;
  const double offset_price = b.side == Side::buy ? 9.96 : 10.04;
  const double best_price = b.side == Side::buy ? 9.95 : 10.05;
  const struct {
    bool own, offset;
    double price;
  } cases[] = {{true, true, 9.5}, {false, true, offset_price}, {false, false, best_price}};
  for (const auto& c : cases) {
    form.ui.zidin_.setChecked(c.own);
    form.ui.yifen.setChecked(c.offset);
    click(b);
    const auto open = vizezaz().open_orders();
    ASSERT_EQ(open.size(), 1u) << c.price;
    EXPECT_EQ(open[0].price, c.price);
    EXPECT_EQ(open[0].side, b.side);
    vizezaz().cancel_all();
  }
}

TEST_P(ManualOrder, AnOrderTheEntryWouldRefuseCancelsNothing) {
  const Button b = GetParam();
  start_with_listed_orders();
  form::Tick::duoyifen_b1 = 0.0;
  form::Tick::duoyifen_s1 = 0.0;
  form.ui.yifen.setChecked(true);  // before any quote: the offset price is 0.0
  click(b);
  EXPECT_EQ(log(),
            std::vector<std::string>{
                "GetF8data.trade_buysell,jubin,daima,xianjia,shuliang,窗口1 执行时jubin不能为空"});
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(vizezaz().open_orders().size(), 3u);
}

TEST_P(ManualOrder, AFieldThatIsNoNumberStopsTheClickBeforeAnything) {
  const Button b = GetParam();
  start_with_listed_orders();
  for (const char* quantity : {"", "100.0", "abc"}) {
    form.ui.shuliang.setText(quantity);
    EXPECT_THROW(click(b), base::ValueError) << quantity;
  }
  form.ui.shuliang.setText("100");
  form.ui.zidin_.setChecked(true);
  form.ui.zidinjia.setText("9,9");
  EXPECT_THROW(click(b), base::ValueError);
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(vizezaz().open_orders().size(), 3u);
}

TEST_P(ManualOrder, APanelNotFoundIsSaidAndNothingSent) {
  const Button b = GetParam();
  start_with_listed_orders();
  for (auto* handle : {&form.panel_trade, &form.edit1, &form.edit2, &form.edit3, &form.edit4}) {
    const Handle kept = handle->load();
    *handle = -1;
    click(b);
    *handle = kept;
  }
  EXPECT_EQ(log(), std::vector<std::string>(
                       5, "shou_zhongjie.buysell:请先点击查仓位,初始化.下单窗口句柄为空"));
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(vizezaz().open_orders().size(), 3u);
}

TEST_P(ManualOrder, AMalformedPointTableIsSaidBeforeAnyClick) {
  const Button b = GetParam();
  start_with_listed_orders();
  const base::Table table = form.point_df.get();
  const struct {
    std::size_t row, col;
    const char* text;
    const char* line;  // the start of the one line
  } cases[] = {
      {2, 2, "5", "shou_zhongjie.weituokuang_codepoint,点位表第2行不对:坐标或偏移不够"},
      {2, 1, "10,28,94", "shou_zhongjie.weituokuang_codepoint,点位表第2行不对:坐标或偏移不够"},
      {3, 3, "x", "shou_data1.click_jiawei_shougong_sellshi,点位表第3行不对:"},
  };
  for (const auto& c : cases) {
    base::Table broken = table;
    broken.set(c.row, c.col, c.text);
    form.point_df = broken;
    form.ui.messbox.clear();
    click(b);
    ASSERT_EQ(log().size(), 1u) << c.text;
    EXPECT_EQ(log()[0].rfind(c.line, 0), 0u) << log()[0];
  }
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(vizezaz().open_orders().size(), 3u);
}

TEST_P(ManualOrder, WithoutAPointTableOrAnOrderListTheOrderIsEnteredUncancelled) {
  const Button b = GetParam();
  const auto client = start_with_listed_orders();
  form.point_df = base::Table();
  form.pankou_s1b1 = 0;
  click(b);
  // The orders tab is clicked, nothing is located, and the order book goes unmentioned.
  EXPECT_EQ(log(), std::vector<std::string>{"form.point_df为空"});
  EXPECT_EQ(messages_to(client->handles().orders_tab, platform::wm_lbuttondown).size(), 1u);
  EXPECT_EQ(vizezaz().open_orders().size(), 4u);

  vizezaz().cancel_all();
  form.point_df = base::from_csv(*base::read_file(folder / "data/A股/point/2560_1440.csv"));
  form.weituo_biaoge = 0;
  form.ui.messbox.clear();
  sim.trace().clear();
  click(b);
  EXPECT_EQ(log(), (std::vector<std::string>{
                       "chedan_data.click_jiawei2:盘口句柄为空",
                       "shou_data1.chaoshi_chedan_shougong_sellshi: 撤单句柄不能为空"}));
  EXPECT_TRUE(messages_to(client->handles().orders_tab, platform::wm_lbuttondown).empty());
  EXPECT_EQ(vizezaz().open_orders().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, ManualOrder, ::testing::Values(kBuy, kSell));

// The HK/US client: its trade panel is the guard, and nothing is cancelled first.
class ManualHkOrder : public ManualOrder {};

TEST_P(ManualHkOrder, TheOrderGoesToTheTradePanelWithoutCancels) {
  const Button b = GetParam();
  for (const char* market : {"港股", "美股"}) {
    const std::string code = std::string(market) == "港股" ? "00700" : "BILI";
    start_huasheng(code, 1000, market);
    huasheng().place(code, Side::buy, 299.0, 100);
    show("299.8", "300.2", "100");
    form.point_df = base::Table();
    click(b);
    const double price = b.side == Side::buy ? 299.8 : 300.2;
    EXPECT_EQ(described(huasheng().open_orders()),
              (std::vector<std::string>{order(code.c_str(), Side::buy, 299.0, 100),
                                        order(code.c_str(), b.side, price, 100)}))
        << market;
    EXPECT_FALSE(form::Tick::zongorder.snapshot());
    EXPECT_TRUE(log().empty()) << market << ": " << log().front();
    huasheng().cancel_all();
    sim.stop_huasheng();
  }
}

TEST_P(ManualHkOrder, ATradePanelNotFoundIsSaidAndNothingSent) {
  const Button b = GetParam();
  start_huasheng();
  show("299.8", "300.2", "100");
  form.trade_huasheng = 0;
  sim.trace().clear();
  click(b);
  EXPECT_EQ(log(), std::vector<std::string>{
                       "shou_zhongjie.buysell:请先点击查仓位,初始化.下单窗口句柄为空"});
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(huasheng().open_orders().empty());
}

INSTANTIATE_TEST_SUITE_P(BothDirections, ManualHkOrder, ::testing::Values(kBuy, kSell));

}  // namespace
}  // namespace orders_test
