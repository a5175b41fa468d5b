// The fill watcher against the simulated A-share client, its holdings read by the real OCR.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "account/shares_fixture.h"
#include "fills/query_zhongjie.h"
#include "form/tick.h"
#include "support/grid_state.h"

namespace fills_test {
namespace {

using form::LoopKind;
using form::Tick;

class Watcher : public account_test::SharesTest {
 protected:
  explicit Watcher(std::optional<std::string> ocr_program = std::nullopt)
      : SharesTest(std::move(ocr_program)) {
    Tick::reset();
    testing_support::give_grid_state(form, {100, 200, 300}, "9.0");
    start_a_shares("600000");
  }
  ~Watcher() override { stop(); }

  std::uint64_t publish(const std::string& code, const char* direction, long long quantity,
                        long long total_before) {
    form::PendingOrder order;
    order.code = code;
    order.price = 10.5;
    order.quantity = quantity;
    order.amount = 10.5 * static_cast<double>(quantity);
    order.direction = direction;
    order.submit_time = form.platform.clock().now();
    order.total_before = total_before;
    return Tick::zongorder.publish(order);
  }

  void start() {
    Tick::querychengjiao_kaiguan = true;
    form.loops.start(LoopKind::fills, [this](std::uint64_t run) {
      fills::query_zhongjie().query_order_vizezaz(form, run);
    });
  }
  void stop() {
    Tick::querychengjiao_kaiguan = false;
    form.loops.join(LoopKind::fills);
  }

  // Waits, in real time, for the condition; false when it does not come.
  static bool eventually(const std::function<bool()>& condition) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  bool logged(const std::string& line) const {
    const auto lines = log();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(Watcher, AFullFillIsBookedOnceAndTheOrderReleased) {
  hold(sim.vizezaz_account(), {{"600000", 1300}});
  publish("600000", "B", 300, 1000);
  start();
  ASSERT_TRUE(eventually([] { return Tick::zongorder.empty(); }));
  stop();
  EXPECT_EQ(form.orderlist.get().size(), 1u);
  EXPECT_EQ(form.ui.jijia_txt.text(), "10.5");
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "300");
  EXPECT_EQ(form.ui.buyge1.text(), "4");
}

// An outside trade that moved the total by more than the order is no fill of it.
TEST_F(Watcher, AnOutsideTradeLargerThanTheOrderIsNotAFill) {
  hold(sim.vizezaz_account(), {{"600000", 2000}});
  publish("600000", "B", 300, 1000);
  start();
  ASSERT_TRUE(eventually(
      [&] { return logged("查询买单中...   窗口1 递交 300股 价格 10.5 方向 B  未成交"); }));
  stop();
  EXPECT_FALSE(Tick::zongorder.empty());
  EXPECT_TRUE(form.orderlist.get().empty());
  EXPECT_EQ(form.ui.jijia_txt.text(), "9.0");
}

TEST_F(Watcher, ARecordOfAnotherCodeIsReleasedWithOneLine) {
  publish("000001", "B", 300, 1000);
  start();
  ASSERT_TRUE(eventually([] { return Tick::zongorder.empty(); }));
  stop();
  EXPECT_EQ(log(), (std::vector<std::string>{
                       "query_zhongjie.query_order_vizezaz,窗口1 挂单代码000001不是当前代码600000,"
                       "不再跟踪"}));
  EXPECT_TRUE(form.orderlist.get().empty());
}

// A reading that fails on every pass (here the holdings list was never found) writes its line
// once per 10 s of the clock, not once a pass: 30 passes a second would bury every other line.
TEST_F(Watcher, AReadingThatFailsOnEveryPassWritesItsLineOncePerTenSeconds) {
  form.chicang_biaoge = 0;
  publish("600000", "B", 300, 1000);
  auto& clock = form.platform.clock();
  const double begin = clock.now();
  start();
  ASSERT_TRUE(eventually([&] { return clock.now() - begin >= 25.0; }));
  stop();
  // However far the clock ran past 25 s on a slow machine: one line per 10 s begun.
  const auto most = static_cast<long>((clock.now() - begin) / 10.0) + 1;
  const auto lines = log();
  const auto written = std::count(lines.begin(), lines.end(),
                                  "chicang_zhongjie.chicang_zonggu_vizezaz2,窗口1 持仓句柄为空");
  EXPECT_GE(written, 1);
  EXPECT_LE(written, most);
  EXPECT_FALSE(Tick::zongorder.empty());
}

// The OCR engine cannot be run: the sold-out row has left the list, but a list that could not
// be read is no "0 held", so the sell of the whole holding is not booked.
class WatcherWithoutOcr : public Watcher {
 protected:
  WatcherWithoutOcr() : Watcher("no-such-ocr-program") {}
};

TEST_F(WatcherWithoutOcr, AFailedReadingNeverBooksASellOfTheWholeHolding) {
  hold(sim.vizezaz_account(), {{"000001", 500}});
  publish("600000", "S", 1000, 1000);
  start();
  ASSERT_TRUE(eventually([&] {
    return sim.trace().calls().size() > 200;  // many passes, each with its refresh click
  }));
  stop();
  EXPECT_FALSE(Tick::zongorder.empty());
  EXPECT_TRUE(form.orderlist.get().empty());
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "0");
}

}  // namespace
}  // namespace fills_test
