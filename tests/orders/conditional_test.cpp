// The grid conditional order of the HK/US client: its parameters from the window's fields and
// the "条件单" window filled with them.
#include "base/errors.h"
#include "base/number_text.h"
#include "orders/huasheng.h"
#include "orders_fixture.h"

namespace orders_test {
namespace {

using GridEntry = orders::huasheng;

// One row of the limits table: the base price as typed, then the lower and upper limit as num_text
// should write them.
struct Limits {
  const char* jijia;
  const char* xiaxian;
  const char* shangxian;
};

TEST_F(OrdersTest, TheLimitsLieTenPercentAroundTheBasePrice) {
  form.ui.baseup.setText("1");
  form.ui.basedie.setText("2.5");
  form.ui.shuliang.setText("300");
  // 12.34 gives 11.106 and 13.574, rounded to 11.11 and 13.57. The row 1.25 pins down the halves:
  // 1.125 goes to 1.12 and 1.375 to 1.38, each to the even last digit.
  const Limits cases[] = {
      {"12.34", "11.11", "13.57"}, {"10", "9.0", "11.0"}, {"1.25", "1.12", "1.38"}};
  for (const Limits& c : cases) {
    form.ui.jijia_txt.setText(c.jijia);
    const auto o = GridEntry().dir(form);
    EXPECT_EQ(o.daima, "IQ");
    EXPECT_EQ(base::num_text(o.xiaxian), c.xiaxian) << c.jijia;
    EXPECT_EQ(base::num_text(o.shangxian), c.shangxian) << c.jijia;
    // The typed "1" comes back as "1.0" because the field is read as a floating value.
    EXPECT_EQ(base::num_text(o.zhangfu), "1.0");
    EXPECT_EQ(o.diefu, 2.5);
    EXPECT_EQ(o.shuliang, 300);
  }
  // The base price left by the last row is still valid, so the fractional quantity alone causes
  // the throw.
  form.ui.shuliang.setText("3.5");
  EXPECT_THROW(GridEntry().dir(form), base::ValueError);
}

TEST_F(OrdersTest, TheConditionalOrderWindowIsFilled) {
  const auto client = start_huasheng();
  form.ui.jijia_txt.setText("12.34");
  form.ui.baseup.setText("1");
  form.ui.basedie.setText("2.5");
  form.ui.shuliang.setText("300");
  GridEntry().wangge_click(form);
  const auto& h = client->handles();
  // The click stores the windows it found in the form; without a client, form.trade stays 0.
  EXPECT_EQ(form.trade, h.conditional_trade);
  EXPECT_EQ(form.tiaojiandan, h.conditional);
  EXPECT_EQ(form.wangge, h.grid_panel);
  const auto o = client->conditional_order();
  EXPECT_EQ(o.code, "IQ");
  EXPECT_EQ(o.base_price, "12.34");
  EXPECT_EQ(o.upper, "13.57");
  EXPECT_EQ(o.lower, "11.11");
  EXPECT_EQ(o.rise, "1.0");
  EXPECT_EQ(o.fall, "2.5");
  EXPECT_EQ(o.quantity, "300");
  // Nothing is sent.
  EXPECT_TRUE(huasheng().open_orders().empty());
  // Exactly one press per window: a second in either would fail the test.
  EXPECT_EQ(messages_to(h.conditional_trade, platform::wm_lbuttondown).size(), 1u);
  EXPECT_EQ(messages_to(h.grid_panel, platform::wm_lbuttondown).size(), 1u);
}

TEST_F(OrdersTest, WithoutTheClientNothingIsClickedOrSaid) {
  form.ui.jijia_txt.setText("12.34");
  GridEntry().wangge_click(form);
  EXPECT_EQ(form.trade, 0);
  // Other calls may be traced, provided no button press reaches the handle held in
  // form.tiaojiandan.
  EXPECT_TRUE(calls().empty() || messages_to(form.tiaojiandan, platform::wm_lbuttondown).empty());
  EXPECT_TRUE(log().empty());
}

}  // namespace
}  // namespace orders_test
