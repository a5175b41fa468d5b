// Cancels by the code's rows in both clients, the entry points that reach them, the clients'
// cancel buttons and the order book's clicks.
#include "orders/chedan_data2.h"
#include "orders/chedan_zhongjie.h"
#include "orders_fixture.h"

namespace orders_test {
namespace {

using orders::chedan_data2;
using orders::chedan_zhongjie;
using Points = std::vector<std::pair<int, int>>;

// Keeps the order of the messages, so comparing the result with a list of points checks the
// sequence of the clicks as well as their places.
Points points(const std::vector<Call>& calls) {
  Points out;
  for (const Call& c : calls) out.push_back(point_of(c));
  return out;
}

// Codes from the top row down, one entry per standing order. A code with two orders appears twice,
// so a comparison also catches a row too many or too few.
std::vector<std::string> codes(const std::vector<OpenOrder>& orders) {
  std::vector<std::string> out;
  for (const OpenOrder& o : orders) out.push_back(o.code);
  return out;
}

// A buy of 100 at 9.9, like most orders these tests place. It has no id worth using yet: publish()
// returns the one the tests pass to the cancel as `held`. Tests that need another quantity or the
// total before set it on the returned copy.
form::PendingOrder pending(const std::string& code) {
  form::PendingOrder order;
  order.code = code;
  order.direction = "B";
  order.price = 9.9;
  order.quantity = 100;
  return order;
}

// The code's orders in rows 0, 2 and 3 of the list, another code's in row 1.
class RowCancel : public OrdersTest {
 protected:
  // Orders are listed in the order they are placed, so the sequence here decides the rows. The
  // other code sits between the code's own rows to show that a cancel picks rows by code and not
  // as a block.
  void stand(platform::sim::SimAccount& account, const std::string& code, const std::string& other,
             double price) {
    for (const auto& c : {code, other, code, code}) account.place(c, Side::buy, price, 100);
  }
};

TEST_F(RowCancel, AShareRowsAreDoubleClickedFromTheBottomUp) {
  const auto client = start_a_shares();
  stand(vizezaz(), "600000", "000001", 9.9);
  const auto held = form::Tick::zongorder.publish(pending("600000"));
  // Starting the client and typing the code have already sent messages. Clearing the trace here
  // leaves the cancel's own messages for the checks below.
  sim.trace().clear();
  chedan_data2().clickcode_chedan_t(form, form.weituo_biaoge, "600000", "A股", "只撤自身", held);
  // Rows are 24 apart and row 0 is at y 28, so row 3 is at 28 + 3 × 24 = 100 and row 2 at 76.
  // Working upwards, a row that drops out of the list cannot move one that is still to be clicked.
  EXPECT_EQ(points(messages_to(client->handles().order_list, platform::wm_lbuttondblclk)),
            (Points{{10, 100}, {10, 76}, {10, 28}}));
  EXPECT_EQ(codes(vizezaz().open_orders()), std::vector<std::string>{"000001"});
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  // The orders tab came first, and again for the list read after the cancel settled the order.
  EXPECT_EQ(messages_to(client->handles().orders_tab, platform::wm_lbuttondown).size(), 2u);
}

TEST_F(RowCancel, KeepOneLeavesTheTopmostOrderOfTheCode) {
  start_a_shares();
  stand(vizezaz(), "600000", "000001", 9.9);
  // The 0 stands where the other tests pass the id of a pending record; none is published here. Of
  // rows 0, 2 and 3 the lower two go, which leaves row 0 above the other code.
  chedan_data2().clickcode_chedan_t(form, form.weituo_biaoge, "600000", "A股", "留一手", 0);
  EXPECT_EQ(codes(vizezaz().open_orders()), (std::vector<std::string>{"600000", "000001"}));
  // Only the exact text keeps one.
  chedan_data2().clickcode_chedan_t(form, form.weituo_biaoge, "600000", "A股", "留一手 ", 0);
  // The trailing blank makes it a different text, so the order kept by the first call is now
  // cancelled too.
  EXPECT_EQ(codes(vizezaz().open_orders()), std::vector<std::string>{"000001"});
}

// Without the list's geometry its rows cannot be read: the order that still stands stays the
// pending one, or it would stand where nothing watches it.
TEST_F(RowCancel, WithoutAPointTableTheRecordStaysAndNothingIsClicked) {
  start_a_shares();
  vizezaz().place("600000", Side::buy, 9.9, 100);
  // This has to come after start_a_shares(), which loads the point table into the form.
  form.point_df = base::Table();
  const auto held = form::Tick::zongorder.publish(pending("600000"));
  sim.trace().clear();
  chedan_data2().clickcode_chedan_t(form, form.weituo_biaoge, "600000", "A股", "只撤自身", held);
  ASSERT_TRUE(form::Tick::zongorder.snapshot());
  EXPECT_EQ(form::Tick::zongorder.snapshot()->id, held);
  // Not even the orders tab is clicked: the missing table stops the cancel before its first
  // message.
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(vizezaz().open_orders().size(), 1u);
  EXPECT_TRUE(logged("chedan_data2,窗口1 600000委托列表读不出,挂单继续跟踪"));
}

// A user's cancel whose list is covered clicks no row and keeps the pending record, in either
// client; once the list shows again, the same cancel takes the order and releases it.
TEST_F(RowCancel, AUsersCancelOfACoveredListKeepsThePendingRecord) {
  struct Client {
    const char* market;
    const char* code;
  };
  // Both clients run through the same steps on one form. They differ in the account, the entry
  // point of the cancel and the way the list is covered, which the two lambdas below hide.
  for (const Client c : {Client{"A股", "600000"}, Client{"港股", "00700"}}) {
    SCOPED_TRACE(c.market);
    // A record left by a failed check in the first pass must not be taken for the second pass's
    // own.
    form::Tick::zongorder.clear();
    const bool a_shares = std::string(c.market) == "A股";
    std::shared_ptr<platform::sim::VizezazClient> vizezaz_client;
    std::shared_ptr<platform::sim::HuashengClient> huasheng_client;
    if (a_shares) {
      vizezaz_client = start_a_shares();
    } else {
      huasheng_client = start_huasheng();
    }
    auto& account = a_shares ? vizezaz() : huasheng();
    account.place(c.code, Side::buy, 9.9, 100);
    const auto held = form::Tick::zongorder.publish(pending(c.code));
    // Called twice with the same id. The second call can release the record only because the first
    // left it published unchanged.
    const auto cancel = [&] {
      if (a_shares) {
        chedan_data2().clickcode_chedan_t(form, form.weituo_biaoge, c.code, c.market, "只撤自身",
                                          held);
      } else {
        chedan_data2().shougongchedan_huasheng3(form, form.order_huasheng, c.code, c.market,
                                                "quanche", "手工撤单", held);
      }
    };
    const auto cover = [&](bool on) {
      if (a_shares) {
        vizezaz_client->set_order_list_covered(on);
      } else {
        huasheng_client->set_order_list_covered(on);
      }
    };
    cover(true);
    cancel();
    // The account still holds the order, so dropping the record at this point would leave a live
    // order untracked.
    EXPECT_EQ(account.open_orders().size(), 1u);
    ASSERT_TRUE(form::Tick::zongorder.snapshot());
    EXPECT_TRUE(
        logged(std::string("chedan_data2,窗口1 ") + c.code + "委托列表读不出,挂单继续跟踪"));
    cover(false);
    cancel();
    EXPECT_TRUE(account.open_orders().empty());
    EXPECT_FALSE(form::Tick::zongorder.snapshot());
  }
}

// A user's cancel of the code's orders that finds no row of the code in a list it read (its rows
// read blank or as another code) clicks nothing and keeps the pending record: the order may stand
// where its row was misread, or have filled, which only the fill watcher books.
TEST_F(RowCancel, AUsersCancelThatFindsNoRowKeepsThePendingRecord) {
  const auto client = start_a_shares();
  vizezaz().place("600000", Side::buy, 9.9, 100);
  const auto held = form::Tick::zongorder.publish(pending("600000"));
  // What the list shows is changed, not the account: the order stands under its real code
  // throughout, as the check of open_orders() confirms in both passes.
  for (const std::string shown : {"", "600001"}) {
    client->set_order_codes_shown(shown);
    chedan_data2().clickcode_chedan_t(form, form.weituo_biaoge, "600000", "A股", "只撤自身", held);
    EXPECT_EQ(vizezaz().open_orders().size(), 1u) << shown;
    ASSERT_TRUE(form::Tick::zongorder.snapshot()) << shown;
    EXPECT_EQ(form::Tick::zongorder.snapshot()->id, held);
  }
  EXPECT_TRUE(logged("chedan_data2,窗口1 600000委托列表中找不到委托,挂单继续跟踪"));
  // The list shows the real codes again. The same call with the same id now finds the row, which
  // proves that the record kept above was still usable.
  client->set_order_codes_shown(std::nullopt);
  chedan_data2().clickcode_chedan_t(form, form.weituo_biaoge, "600000", "A股", "只撤自身", held);
  EXPECT_TRUE(vizezaz().open_orders().empty());
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
}

TEST_F(RowCancel, HkRowsAreClickedFromTheBottomUpAndTheLoopsStop) {
  const auto client = start_huasheng();
  for (const auto* c : {"09988", "00700", "09988", "00700"}) {
    huasheng().place(c, Side::buy, 299.8, 100);
  }
  // Three switches are on before the cancel, and two of them must be off after it: xianjia_kaiguan
  // stays on in this path, unlike in the A-share cancels further down.
  form::Tick::zidongjiaoyi = true;
  form::Tick::querychengjiao_kaiguan = true;
  form::Tick::xianjia_kaiguan = true;
  const auto held = form::Tick::zongorder.publish(pending("00700"));
  sim.trace().clear();
  chedan_data2().shougongchedan_huasheng3(form, form.order_huasheng, "00700", "港股", "quanche",
                                          "手工撤单", held);
  // The code is in rows 1 and 3. With rows 24 apart they are at y 90 and 138, and the lower one is
  // clicked first. This list takes a single press per row where the A-share list takes a double
  // click.
  EXPECT_EQ(points(messages_to(client->handles().order, platform::wm_lbuttondown)),
            (Points{{345, 138}, {345, 90}}));
  EXPECT_EQ(codes(huasheng().open_orders()), (std::vector<std::string>{"09988", "09988"}));
  EXPECT_TRUE(logged("chedan_data2.clickcodechedan2,手工撤单"));
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_FALSE(form::Tick::zidongjiaoyi);
  EXPECT_FALSE(form::Tick::querychengjiao_kaiguan);
  EXPECT_TRUE(form::Tick::xianjia_kaiguan);
  // The captions must follow the switches, or the buttons would show loops as running that have
  // stopped.
  EXPECT_EQ(form.ui.autotrade_btn.text(), "自动交易");
  EXPECT_EQ(form.ui.querychengjiao_btn.text(), "查询成交");
}

TEST_F(RowCancel, AnyThreeCharacterTextKeepsTheTopmostHkOrder) {
  start_huasheng();
  // start_huasheng() gives the account shares of 00700 alone, and the sell of 09988 needs shares
  // of its own.
  huasheng().set_holding("09988", 1000, 1000);
  for (const auto* c : {"00700", "09988", "00700"}) huasheng().place(c, Side::sell, 300.2, 100);
  chedan_data2().chaoshichedan_huasheng3(form, form.order_huasheng, "00700", "港股", "留一手", 0);
  // Row 2 is cancelled and row 0 kept; the other code's row 1 is not touched.
  EXPECT_EQ(codes(huasheng().open_orders()), (std::vector<std::string>{"00700", "09988"}));
}

TEST_F(RowCancel, TheCodesOwnOrdersButtonStopsTheLoopsForAShares) {
  start_a_shares();
  vizezaz().place("600000", Side::buy, 9.9, 100);
  form::Tick::xianjia_kaiguan = true;
  // The text decides whether the loops stop: a cancel after a failed submission leaves
  // xianjia_kaiguan on, the trader's own cancel below turns it off. The "S" does not restrict the
  // side, as the orders here are buys and none is left at the end.
  chedan_zhongjie().clickcode_dijiaoshibai(form, "S", "买递交失败,撤单");
  EXPECT_TRUE(form::Tick::xianjia_kaiguan);
  vizezaz().place("600000", Side::buy, 9.9, 100);
  chedan_zhongjie().clickcode_dijiaoshibai(form, "S", "只撤自身");
  EXPECT_FALSE(form::Tick::xianjia_kaiguan);
  EXPECT_TRUE(vizezaz().open_orders().empty());
}

TEST_F(RowCancel, TheOrderWindowButtonsCancelAllTheBuysOrTheSells) {
  start_a_shares();
  const auto stand_both = [&] {
    vizezaz().place("600000", Side::buy, 9.9, 100);
    vizezaz().place("000001", Side::sell, 10.2, 100);
  };
  // The sell of 000001 needs shares, and the fixture holds 600000 alone. With two codes standing,
  // the test also shows that these buttons reach beyond the code on the form.
  vizezaz().set_holding("000001", 500, 500);
  // The second number is how many of the two orders remain: "B" leaves the sell, "S" leaves the
  // buy and "quanche" leaves neither.
  const std::pair<const char*, std::size_t> cases[] = {{"B", 1}, {"S", 1}, {"quanche", 0}};
  for (const auto& [fangxiang, left] : cases) {
    stand_both();
    // Set again in each pass, because the cancel of the pass before has turned it off.
    form::Tick::xianjia_kaiguan = true;
    chedan_zhongjie().weituokuang_chedan_btn(form, fangxiang, "手工撤单");
    const auto open = vizezaz().open_orders();
    EXPECT_EQ(open.size(), left) << fangxiang;
    for (const OpenOrder& o : open) {
      EXPECT_EQ(o.side, std::string(fangxiang) == "B" ? Side::sell : Side::buy) << fangxiang;
    }
    EXPECT_FALSE(form::Tick::xianjia_kaiguan) << fangxiang;
    // Removes the order a one-sided cancel left, so that the next pass counts its own two orders.
    vizezaz().cancel_all();
  }
}

// The trader's cancel meets the grid's pending buy of 300 after 100 of it filled: the order is
// settled as its timeout cancel settles it. The part goes into the net position with its line,
// the base price stays, and the slot is emptied; nothing of the order stands.
struct TraderCancel {
  const char* what;
  const char* market;
  const char* fangxiang;  // of the order window's button; nullptr: the code's own orders
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const TraderCancel& c, std::ostream* out) { *out << c.what; }

class TradersCancel : public OrdersTest, public ::testing::WithParamInterface<TraderCancel> {};

TEST_P(TradersCancel, SettlesThePendingOrderAndCountsItsPart) {
  const TraderCancel& c = GetParam();
  const bool a_shares = std::string(c.market) == "A股";
  if (a_shares) {
    start_a_shares();
  } else {
    start_huasheng();
  }
  auto& account = a_shares ? vizezaz() : huasheng();
  const std::string code = a_shares ? "600000" : "00700";
  // From a net position of 0 the final "100" is the part itself. The base price differs from the
  // order's 9.9, so a part wrongly booked like a complete fill, which moves the base price, would
  // show.
  form.ui.duokongnum_txt.setText("0");
  form.ui.jijia_txt.setText("10.0");
  const auto id = account.place(code, Side::buy, 9.9, 300);
  // A refused order gives no id, and the fill below dereferences it.
  ASSERT_TRUE(id);
  account.fill(*id, 100);
  form::PendingOrder order = pending(code);
  order.quantity = 300;
  // The holding before the order was 1000 and the fill of 100 makes it 1100, so the rise over this
  // figure equals the part to be counted. The remaining 200 are what the cancel takes.
  order.total_before = 1000;
  const auto held = form::Tick::zongorder.publish(order);
  if (c.fangxiang) {
    chedan_zhongjie().weituokuang_chedan_btn(form, c.fangxiang, "手工撤单", held);
  } else {
    chedan_zhongjie().clickcode_dijiaoshibai(form, "S", "只撤自身", held);
  }
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_TRUE(account.open_orders().empty());
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "100");
  EXPECT_EQ(form.ui.jijia_txt.text(), "10.0");
  EXPECT_TRUE(logged_containing("部分成交100股后撤单,净仓计入100股"));
}

// The last argument turns `what` into the test's name, so each value must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, TradersCancel,
                         ::testing::Values(TraderCancel{"a_shares_own_orders", "A股", nullptr},
                                           TraderCancel{"a_shares_all", "A股", "quanche"},
                                           TraderCancel{"a_shares_buys", "A股", "B"},
                                           TraderCancel{"hong_kong_own_orders", "港股", nullptr}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(RowCancel, AMissingCancelButtonIsSaidAndTheLoopsStopAllTheSame) {
  start_a_shares();
  // A zero handle stands for a button that was not found. The cancel then logs it and sends no
  // message, but the loops must still stop, as the trader asked for that too.
  form.chebuy = 0;
  form::Tick::xianjia_kaiguan = true;
  sim.trace().clear();
  chedan_zhongjie().weituokuang_chedan_btn(form, "B", "手工撤单");
  EXPECT_TRUE(logged("撤单btn按钮句柄为空"));
  EXPECT_TRUE(calls().empty());
  EXPECT_FALSE(form::Tick::xianjia_kaiguan);
}

TEST_F(RowCancel, TheHkOrderWindowButtonsCancelTheCodesRowsWhateverTheSide) {
  start_huasheng();
  huasheng().place("00700", Side::buy, 299.8, 100);
  huasheng().place("00700", Side::sell, 300.2, 100);
  // "B" shows in the log line as 买, yet the sell is cancelled as well: in this client the button
  // works on the code's rows and does not filter them by side.
  chedan_zhongjie().weituokuang_chedan_btn(form, "B", "手工撤单");
  EXPECT_TRUE(huasheng().open_orders().empty());
  EXPECT_TRUE(logged("chedan_data2.clickcodechedan2,00700全撤买"));
}

TEST_F(RowCancel, TheOrderBooksTopButtonAndLevels) {
  const auto client = start_a_shares();
  vizezaz().place("600000", Side::buy, 9.9, 100);
  const auto& p = client->handles().panels[0];
  sim.trace().clear();
  chedan_zhongjie().pankou_topbtn_chedan(form, "B");
  EXPECT_EQ(points(messages_to(client->handles().book_cancel, platform::wm_lbuttondown)),
            (Points{{26, 10}}));
  EXPECT_TRUE(vizezaz().open_orders().empty());

  // The trace has not been cleared since the top button's click, so the list below also shows that
  // the click sent no press to the order book itself.
  chedan_data2().click_pankou_chedan(form, "S");
  chedan_data2().click_pankou_chedan(form, "quanche");
  // The two calls together press ten levels at x 130, 20 apart: from y 90 up to 10, then from 110
  // down to 190. The order starts at the middle of the book and moves outwards on either side.
  EXPECT_EQ(points(messages_to(p.order_book, platform::wm_lbuttondown)), (Points{{130, 90},
                                                                                 {130, 70},
                                                                                 {130, 50},
                                                                                 {130, 30},
                                                                                 {130, 10},
                                                                                 {130, 110},
                                                                                 {130, 130},
                                                                                 {130, 150},
                                                                                 {130, 170},
                                                                                 {130, 190}}));

  form.pankou_s1b1 = 0;
  sim.trace().clear();
  chedan_data2().click_pankou_chedan(form, "B");
  EXPECT_TRUE(logged("chedan_data.click_jiawei2:盘口句柄为空"));
  // The top button's own handle is still set, so here it is the empty point table that stops the
  // click. The check of calls() after it covers both this case and the missing order book handle.
  form.point_df = base::Table();
  chedan_zhongjie().pankou_topbtn_chedan(form, "S");
  EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace orders_test
