// The last word on an automatic order: what happens between the decision and the entry (the
// sizing reads the account, another thread's input may be waited for) can take the pass's
// currency away, and then nothing is entered.
#include <functional>
#include <memory>

#include "form/tick.h"
#include "platform/sim/shown_text.h"
#include "trading/decision_log.h"
#include "trading/trade1.h"
#include "trading_fixture.h"

namespace trading_test {
namespace {

using trading::trade1;

// The available-funds label of the A-share client, showing the account's figure as the buy's
// sizing and its check read it, running the test's hook first: the hook acts between the
// decision and the entry.
class FundsLabel : public platform::sim::WindowBehaviour {
 public:
  FundsLabel(const platform::sim::SimAccount& account, std::function<void()> hook)
      : account_(account), hook_(std::move(hook)) {}
  std::optional<std::string> text(platform::Handle) const override {
    hook_();
    return platform::sim::money_text(account_.available_cash());
  }

 private:
  const platform::sim::SimAccount& account_;
  std::function<void()> hook_;
};

struct GateCase {
  const char* name;
  std::function<void(form::Form&)> meanwhile;
  bool entered;
};

void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }

class Gate : public TradingTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(Gate, ABuyIsEnteredOnlyIfItsPassIsStillCurrentRightBeforeTheEntry) {
  start_market("A股");
  form.jiner_jubin = sim.desktop().create_window(
      0, {"Static", "", {0, 0, 80, 20}},
      std::make_shared<FundsLabel>(vizezaz(), [this] { GetParam().meanwhile(form); }));
  trading::DecisionLog::take();

  trade1().jiagepanduan(form, buy_pass());

  const auto decisions = trading::DecisionLog::take();
  const std::string refusal = "trade4.trade_buysell,窗口1 现价已停止或不是最新,不下单";
  if (GetParam().entered) {
    ASSERT_EQ(vizezaz().open_orders().size(), 1u);
    EXPECT_EQ(vizezaz().open_orders()[0].side, Side::buy);
    ASSERT_EQ(decisions.size(), 1u);
    EXPECT_TRUE(decisions[0].price_loop_running);
    EXPECT_FALSE(logged(refusal)) << testing::PrintToString(log());
    return;
  }
  EXPECT_TRUE(vizezaz().open_orders().empty());
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_TRUE(decisions.empty());
  EXPECT_TRUE(logged(refusal)) << testing::PrintToString(log());
}

INSTANTIATE_TEST_SUITE_P(
    Table, Gate,
    ::testing::Values(
        GateCase{"nothing_changes", [](form::Form&) {}, true},
        // As a quote that fails stops it: the flag, "刷新现价", "无", automatic trading.
        GateCase{"price_loop_stops",
                 [](form::Form& f) {
                   f.ui.fangxiang_txt.setText("无");
                   f.stop_quotes_and_trading();
                 },
                 false},
        GateCase{"quote_grows_old",
                 [](form::Form& f) { f.platform.clock().sleep(trade1::kFreshQuote + 0.2); }, false},
        GateCase{"fill_booked", [](form::Form& f) { ++f.grid_generation; }, false},
        GateCase{"market_changed", [](form::Form& f) { f.quanshang = std::string("港股"); },
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trading_test
