// Fill detection: the change of the total since before the order, judged against its quantity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fills/order_data.h"
#include "form/tick.h"
#include "support/grid_state.h"
#include "support/test_form.h"

namespace fills_test {
namespace {

class Detection : public ::testing::Test {
 protected:
  Detection() {
    form::Tick::reset();
    form::Tick::chuangkou = "1";
    testing_support::give_grid_state(form, {100, 200, 300}, "9.0");
  }

  static form::PendingOrder order(const char* direction, long long quantity) {
    form::PendingOrder o;
    o.code = "600000";
    o.price = 10.5;
    o.quantity = quantity;
    o.direction = direction;
    return o;
  }

  fills::FillCheck check(const char* direction, long long quantity, long long before,
                         long long now) {
    const auto o = order(direction, quantity);
    return std::string(direction) == "B" ? fills::order_data().buyorder(form, o, before, now)
                                         : fills::order_data().sellorder(form, o, before, now);
  }

  std::vector<std::string> log() const { return form.ui.messbox.lines(); }

  static platform::sim::SimOptions fast_clock() {
    platform::sim::SimOptions o;
    o.clock_speed = 1000.0;
    return o;
  }

  testing_support::TestForm form{std::filesystem::temp_directory_path(), fast_clock()};
};

// The worked bands for q = 1000 with 5000 held before, and the small-order edges of q = 100.
TEST_F(Detection, TheBandsOfTheChange) {
  struct Case {
    const char* direction;
    long long quantity, now;
    int dengdai;
    const char* tail;  // of the one line written; "" for none
  };
  const Case cases[] = {
      {"B", 1000, 5600, 40, "  成交数量>=0.6 部分成交"},
      {"B", 1000, 5999, 40, "  成交数量>=0.6 部分成交"},
      {"B", 1000, 5599, 60, "  成交数量<0.6 部分成交"},
      {"B", 1000, 5020, 60, "  成交数量<0.6 部分成交"},
      {"B", 1000, 5019, 0, ""},
      {"B", 1000, 5001, 0, ""},
      {"S", 1000, 4001, 40, "  成交数量>=0.6 部分成交"},
      {"S", 1000, 4400, 40, "  成交数量>=0.6 部分成交"},
      {"S", 1000, 4401, 60, "  成交数量<0.6 部分成交"},
      {"S", 1000, 4970, 60, "  成交数量<0.6 部分成交"},
      {"S", 1000, 4971, 0, ""},
      {"B", 100, 5001, 0, ""},
      {"B", 100, 5002, 60, "  成交数量<0.6 部分成交"},
      {"B", 100, 5060, 40, "  成交数量>=0.6 部分成交"},
      {"S", 100, 4998, 0, ""},
      {"S", 100, 4997, 60, "  成交数量<0.6 部分成交"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.direction) + " " + std::to_string(c.now));
    form.ui.messbox.clear();
    const auto result = check(c.direction, c.quantity, 5000, c.now);
    EXPECT_FALSE(result.yichengjiao);
    EXPECT_EQ(result.dengdai, c.dengdai);
    if (std::string(c.tail).empty()) {
      EXPECT_TRUE(log().empty());
    } else {
      const std::string head = std::string(c.direction) == "B" ? "查询买单中..." : "查询卖单中...";
      EXPECT_EQ(log(),
                (std::vector<std::string>{head + "   窗口1 递交 " + std::to_string(c.quantity) +
                                          "股 价格 10.5 方向 " + c.direction + c.tail}));
    }
  }
  EXPECT_EQ(form.ui.jijia_txt.text(), "9.0") << "nothing was booked";
}

TEST_F(Detection, AFullFillIsBookedOnce) {
  const auto result = check("B", 1000, 5000, 6000);
  EXPECT_TRUE(result.yichengjiao);
  EXPECT_EQ(result.dengdai, 0);
  EXPECT_EQ(form.ui.jijia_txt.text(), "10.5");
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "1000");
  EXPECT_EQ(form.orderlist.get().size(), 1u);

  // A sell of the whole holding: the row leaves the list and the total reads 0.
  EXPECT_TRUE(check("S", 500, 500, 0).yichengjiao);
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "500");
}

TEST_F(Detection, AFillThatCannotBeBookedStaysPendingAndIsNotCancelled) {
  form.ui.buyge1.setText("x");
  const auto result = check("B", 1000, 5000, 6000);
  EXPECT_FALSE(result.yichengjiao);
  EXPECT_TRUE(result.booking_held);
  EXPECT_EQ(form.ui.jijia_txt.text(), "9.0");
}

// No change, an outside trade larger than the order, or a move the wrong way: "未成交", at most
// once per 2 s of the clock since the watcher started or the last such line. The fixture's clock
// runs fast, so the time of the last line is set rather than waited for: a slow machine then
// cannot carry the calls across the 2 s.
TEST_F(Detection, NotFilledIsReportedAtMostOnceEveryTwoSeconds) {
  auto& clock = form.platform.clock();
  form.dinshi_print = clock.now() + 3600.0;  // a line was just written
  EXPECT_EQ(check("B", 1000, 5000, 5000).dengdai, 0);
  EXPECT_TRUE(log().empty());
  form.dinshi_print = clock.now() - 2.0;
  const double before_line = clock.now();
  check("B", 1000, 5000, 8000);  // an outside trade larger than the order
  EXPECT_GE(form.dinshi_print, before_line) << "the line restarts the 2 s";
  form.dinshi_print = form.dinshi_print + 3600.0;
  check("S", 1000, 5000, 5000);
  form.dinshi_print = clock.now() - 2.0;
  check("S", 1000, 5000, 7000);
  EXPECT_EQ(log(), (std::vector<std::string>{
                       "查询买单中...   窗口1 递交 1000股 价格 10.5 方向 B  未成交",
                       "查询卖单中...   窗口1 递交 1000股 价格 10.5 方向 S  未成交"}));
  EXPECT_EQ(form.ui.jijia_txt.text(), "9.0");
}

TEST_F(Detection, ANegativeTotalJudgesNothing) {
  EXPECT_FALSE(check("B", 1000, -1, 6000).yichengjiao);
  EXPECT_FALSE(check("S", 1000, 5000, -1).yichengjiao);
  EXPECT_TRUE(log().empty());
}

}  // namespace
}  // namespace fills_test
