// The fill booking: a full fill of the pending order carried into the grid state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/order_data2.h"
#include "form/tick.h"
#include "gridmodel/celue.h"
#include "support/test_form.h"

namespace account_test {
namespace {

const std::string kTongbu(gridmodel::celue_123_321_tongbu);
const std::vector<long long> kLots = {100, 200, 300, 400, 500, 600};
const std::vector<long long> kUntouched = {999};

struct Case {
  const char* what;
  // The order and the grid state before.
  char direction;
  double price;
  long long quantity;
  const char* net;
  const char* sellge1;
  const char* buyge1;
  std::string celue = kTongbu;
  std::size_t rows = 12;  // entries of each row of trigger distances; 0: never computed
  // The grid state after.
  const char* net_after = "";
  const char* sellge1_after = "";
  const char* buyge1_after = "";
  std::vector<long long> fantan = kUntouched;
  std::vector<long long> huitiao = kUntouched;
  const char* kongnum = "5000";
  const char* duonum = "-5000";
  const char* jijia = "10.5";
  const char* second_line = "";
};

class Booking : public ::testing::TestWithParam<Case> {
 protected:
  Booking() {
    form::Tick::chuangkou = "1";
    form.fangda_chouma = kLots;
    form.fantan_chouma = kUntouched;
    form.huitiao_chouma = kUntouched;
    auto& ui = form.ui;
    ui.jijia_txt.setText("9.0");
    ui.kongnum.setText("5000");
    ui.duonum.setText("-5000");
    ui.fangxiang_txt.setText("S");
    ui.gaokai_cb.setChecked(true);
  }

  void given(const Case& c) {
    form.celue = c.celue;
    form.fristrow_juli = std::vector<double>(c.rows, 1.0);
    form.secondrow_juli = form::DistanceRow(c.rows, std::string("-1.0"));
    form.ui.duokongnum_txt.setText(c.net);
    form.ui.sellge1.setText(c.sellge1);
    form.ui.buyge1.setText(c.buyge1);
  }

  static form::PendingOrder order_of(const Case& c) {
    form::PendingOrder order;
    order.code = "600000";
    order.price = c.price;
    order.quantity = c.quantity;
    order.direction = std::string(1, c.direction);
    return order;
  }

  bool book(const Case& c) {
    const account::order_data2 booking;
    const auto order = order_of(c);
    return c.direction == 'B' ? booking.buyupdate(form, order, "全部成交")
                              : booking.sellupdate(form, order, "全部成交");
  }

  testing_support::TestForm form;
};

TEST_P(Booking, CarriesTheFillIntoTheGridState) {
  const Case& c = GetParam();
  given(c);
  const auto generation = form.grid_generation.load();
  ASSERT_TRUE(book(c));
  const auto& ui = form.ui;
  EXPECT_EQ(ui.jijia_txt.text(), c.jijia);
  EXPECT_EQ(ui.duokongnum_txt.text(), c.net_after);
  EXPECT_EQ(ui.sellge1.text(), c.sellge1_after);
  EXPECT_EQ(ui.buyge1.text(), c.buyge1_after);
  EXPECT_EQ(form.fantan_chouma.get(), c.fantan);
  EXPECT_EQ(form.huitiao_chouma.get(), c.huitiao);
  EXPECT_EQ(ui.kongnum.text(), c.kongnum);
  EXPECT_EQ(ui.duonum.text(), c.duonum);
  EXPECT_FALSE(ui.gaokai_cb.isChecked());
  EXPECT_EQ(ui.fangxiang_txt.text(), "无");
  ASSERT_EQ(form.orderlist.get().size(), 1u);
  EXPECT_EQ(form.orderlist.get()[0].quantity, c.quantity);
  EXPECT_EQ(form.grid_generation.load(), generation + 1);

  std::vector<std::string> log = {"查询买单中...   窗口1 递交 " + std::to_string(c.quantity) +
                                  "股 价格 " + c.jijia + " 方向 " + c.direction + "  全部成交"};
  if (*c.second_line) log.push_back(c.second_line);
  EXPECT_EQ(ui.messbox.lines(), log);
}

// A fill of 100 shares at 10.5 from a net position of 0.
Case fill(char direction, const char* what, const char* sellge1, const char* buyge1,
          const char* sellge1_after, const char* buyge1_after) {
  return {.what = what,
          .direction = direction,
          .price = 10.5,
          .quantity = 100,
          .net = "0",
          .sellge1 = sellge1,
          .buyge1 = buyge1,
          .net_after = direction == 'B' ? "100" : "-100",
          .sellge1_after = sellge1_after,
          .buyge1_after = buyge1_after};
}

Case buy(const char* what, const char* sellge1, const char* buyge1, const char* sellge1_after,
         const char* buyge1_after) {
  return fill('B', what, sellge1, buyge1, sellge1_after, buyge1_after);
}

Case sell(const char* what, const char* sellge1, const char* buyge1, const char* sellge1_after,
          const char* buyge1_after) {
  return fill('S', what, sellge1, buyge1, sellge1_after, buyge1_after);
}

// A case with some of its fields changed.
Case with(Case c, auto change) {
  change(c);
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Fills, Booking,
    ::testing::Values(
        // A buy moves both positions one up, to the last index of a row at most.
        with(buy("buy_9_to_10", "3", "9", "4", "10"),
             [](Case& c) {
               c.fantan = {100, 200, 300, 400};
             }),
        with(buy("buy_10_to_11", "3", "10", "4", "11"),
             [](Case& c) {
               c.fantan = {100, 200, 300, 400, 500};
             }),
        with(buy("buy_stays_at_11", "11", "11", "11", "11"),
             [](Case& c) {
               c.fantan = {100, 200, 300, 400, 500};
             }),
        with(buy("buy_beyond_set_back", "15", "15", "11", "11"),
             [](Case& c) {
               c.fantan = {100, 200, 300, 400, 500};
             }),
        buy("buy_2_to_3", "2", "2", "3", "3"),
        // A sell moves both one down, not below 0, with no upper clamp.
        with(sell("sell_1_to_0", "1", "1", "0", "0"),
             [](Case& c) { c.huitiao = {100, 200, 300, 400, 500, 600}; }),
        with(sell("sell_stays_at_0", "0", "0", "0", "0"),
             [](Case& c) { c.huitiao = {100, 200, 300, 400, 500, 600}; }),
        with(sell("sell_negative_to_0", "-3", "-3", "0", "0"),
             [](Case& c) { c.huitiao = {100, 200, 300, 400, 500, 600}; }),
        sell("sell_15_to_14", "15", "15", "14", "14"),
        // Each side moves from its own value.
        with(sell("sell_each_side", "6", "4", "5", "3"), [](Case& c) { c.huitiao = {100}; }),
        // The rebound cut from a buy-side position of 7, the pullback cut at 5.
        with(buy("buy_reaches_7", "6", "6", "7", "7"), [](Case& c) { c.fantan = {100}; }),
        buy("buy_reaches_6", "5", "5", "6", "6"),
        with(sell("sell_reaches_5", "6", "6", "5", "5"), [](Case& c) { c.huitiao = {100}; }),
        sell("sell_reaches_6", "7", "7", "6", "6"),
        // Rows never computed: the positions stay, with a line; the rest is booked.
        with(buy("buy_without_rows", "8", "8", "8", "8"),
             [](Case& c) {
               c.rows = 0;
               c.fantan = {100, 200};
               c.second_line = "buyupdate:窗口1:第一行揽为空";
             }),
        with(sell("sell_without_rows", "3", "3", "3", "3"),
             [](Case& c) {
               c.rows = 0;
               c.huitiao = {100, 200, 300};
               c.second_line = "查询买单中...    窗口1form.fristrow_juli 为空";
             }),
        // A strategy that is none of the four leaves the positions without a line.
        with(buy("other_strategy", "3", "3", "3", "3"), [](Case& c) { c.celue = "别的"; }),
        // The limit on the other side closes at a net of 600 either way.
        with(buy("buy_to_600", "3", "3", "4", "4"),
             [](Case& c) {
               c.net = "500";
               c.net_after = "600";
               c.kongnum = "0";
             }),
        with(buy("buy_to_599", "3", "3", "4", "4"),
             [](Case& c) {
               c.net = "500";
               c.quantity = 99;
               c.net_after = "599";
             }),
        with(sell("sell_to_minus_600", "3", "3", "2", "2"),
             [](Case& c) {
               c.net = "-500";
               c.net_after = "-600";
               c.duonum = "0";
               c.huitiao = {100, 200, 300, 400};
             }),
        with(buy("buy_reduces_short", "3", "3", "4", "4"),
             [](Case& c) {
               c.net = "-900";
               c.quantity = 200;
               c.net_after = "-700";
             }),
        with(sell("sell_reduces_long", "3", "3", "2", "2"),
             [](Case& c) {
               c.net = "900";
               c.quantity = 200;
               c.net_after = "700";
               c.huitiao = {100, 200, 300, 400};
             }),
        // The base price in its number text.
        with(buy("price_ten", "3", "3", "4", "4"),
             [](Case& c) {
               c.price = 10.0;
               c.jijia = "10.0";
             })),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

struct BadField {
  const char* what;
  const char* net;
  const char* sellge1;
  const char* buyge1;
  const char* line;
};

// A field that is no whole number: nothing is written, the caller keeps the order pending,
// and the same line is not repeated within 10 s.
TEST_F(Booking, AFieldThatIsNoNumberChangesNothing) {
  const BadField cases[] = {
      {"net", "abc", "3", "3",
       "order_data2.buyupdate,窗口1 duokongnum_txt不是整数:abc,成交暂不入账"},
      {"sellge1", "0", "", "3", "order_data2.buyupdate,窗口1 sellge1不是整数:,成交暂不入账"},
      {"buyge1", "0", "3", "3.5", "order_data2.buyupdate,窗口1 buyge1不是整数:3.5,成交暂不入账"},
  };
  for (const BadField& bad : cases) {
    SCOPED_TRACE(bad.what);
    form.ui.messbox.clear();
    Case c = buy("bad", bad.sellge1, bad.buyge1, "", "");
    c.net = bad.net;
    given(c);
    const auto generation = form.grid_generation.load();
    EXPECT_FALSE(book(c));
    EXPECT_FALSE(book(c));
    EXPECT_EQ(form.ui.messbox.lines(), std::vector<std::string>{bad.line});
    EXPECT_EQ(form.ui.jijia_txt.text(), "9.0");
    EXPECT_EQ(form.ui.duokongnum_txt.text(), bad.net);
    EXPECT_EQ(form.ui.sellge1.text(), bad.sellge1);
    EXPECT_EQ(form.ui.buyge1.text(), bad.buyge1);
    EXPECT_EQ(form.ui.fangxiang_txt.text(), "S");
    EXPECT_TRUE(form.ui.gaokai_cb.isChecked());
    EXPECT_TRUE(form.orderlist.get().empty());
    EXPECT_EQ(form.grid_generation.load(), generation);
  }
  // Mended, the same order is booked on a later pass.
  Case mended = buy("mended", "3", "3", "4", "4");
  given(mended);
  EXPECT_TRUE(book(mended));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "100");
}

}  // namespace
}  // namespace account_test
