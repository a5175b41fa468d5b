// The first client's figures read from its labels by window messages: the max-buy and the
// sellable quantity, available funds and market value.
#include <algorithm>
#include <cmath>

#include "account/chicang_data1.h"
#include "account/chicang_data2.h"
#include "account/chicang_zhongjie.h"
#include "shares_fixture.h"

namespace account_test {
namespace {

using account::chicang_zhongjie;
using platform::sim::Call;

// Makes labels with chosen texts on the simulated desktop and turns the recorded calls into short
// strings, so a test can compare both the figures read and the clicks that came before them.
class Amounts : public SharesTest {
 protected:
  // A static text control of another program showing `text`.
  platform::Handle label(const std::string& text) {
    return sim.desktop().create_window(0, {"Static", text, {0, 0, 110, 18}});
  }
  // Asks chicang_data1 directly, so the figure is seen before chicang_zhongjie cuts or rounds it.
  double bymemory2(const std::string& text) {
    return account::chicang_data1().bymemory2(form, label(text));
  }
  // The clicks sent and the pauses taken, in order, as "click WINDOW X,Y" and "sleep S".
  std::vector<std::string> clicks_and_pauses() const {
    std::vector<std::string> out;
    for (const Call& c : sim.trace().calls()) {
      // to_string writes six decimals, so 0.05 becomes "0.050000" and is cut to "0.05". This holds
      // for pauses below 10 seconds; 10.05 would come out as "10.0".
      if (c.kind == Call::Kind::sleep)
        out.push_back("sleep " + std::to_string(c.seconds).substr(0, 4));
      // Only the button-down message counts as a click, so a matching button-up adds no second
      // entry. The position is packed into lparam, x in the low word and y in the high word.
      if (c.kind == Call::Kind::send && c.message == platform::wm_lbuttondown) {
        out.push_back("click " + std::to_string(c.window) + " " +
                      std::to_string(platform::low_word(c.lparam)) + "," +
                      std::to_string(platform::high_word(c.lparam)));
      }
    }
    return out;
  }
};

TEST_F(Amounts, ALabelIsReadWholeWithoutItsMarks) {
  const std::pair<const char*, double> cases[] = {
      {"800", 800},
      {"800%", 800},
      {" 800 ", 800},
      {"800\uBE90", 800},
      {"456.78", 456.78},
      {"1,234.5", 1234.5},
      {" 2,345.60%\uBE90 ", 2345.6},
      {"", 0},
      {"%%", 0},
      {"   ", 0},
      {"-5.00", -5.0},
  };
  for (const auto& [text, figure] : cases) EXPECT_EQ(bymemory2(text), figure) << text;
  EXPECT_TRUE(log().empty());
}

// A lenient parser such as strtod would take 12 from "12 手", 1.2 from "1.2.3", 16 from "0x10" and
// a NaN from "nan". The reading has to refuse each text as a whole instead, giving 0 and a line
// that quotes it.
TEST_F(Amounts, ALabelThatIsStillNoNumberReadsZeroWithALine) {
  // Set on the type, not on the form; the log lines below show it as 窗口1.
  form::Tick::chuangkou = "1";
  for (const char* text : {"12 手", "1.2.3", "0x10", "nan"})
    EXPECT_EQ(bymemory2(text), 0.0) << text;
  EXPECT_EQ(log(), (std::vector<std::string>{"chicang_data.bymemory2,窗口1 标签不是数字:12 手",
                                             "chicang_data.bymemory2,窗口1 标签不是数字:1.2.3",
                                             "chicang_data.bymemory2,窗口1 标签不是数字:0x10",
                                             "chicang_data.bymemory2,窗口1 标签不是数字:nan"}));
}

// The sellable quantity is cut to a whole number (99.9 gives 99), while the buy figure keeps its
// fraction (1200.5). Money is rounded to two decimals, 123.456 to 123.46, and a negative amount
// becomes 0 although bymemory2 itself returns -5.
TEST_F(Amounts, QuantitiesAndMoneyAsTheCallersWantThem) {
  // An existing window stands in for the trade panel; the figures come from the maxsell and maxbuy
  // labels.
  form.panel_trade = label("");
  form.maxsell = label("99.9");
  EXPECT_EQ(chicang_zhongjie().sellkeyong_bymemory(form), 99);
  form.maxbuy = label("1,200.5");
  EXPECT_EQ(chicang_zhongjie().buykeyong_bymemory(form), 1200.5);
  const std::pair<const char*, double> money[] = {
      {"123.456", 123.46}, {"456.78", 456.78}, {"-5.00", 0.0}, {"", 0.0}};
  for (const auto& [text, amount] : money) {
    EXPECT_EQ(chicang_zhongjie().current_jiner(form, label(text)), amount) << text;
  }
}

TEST_F(Amounts, HandleThresholds) {
  form::Tick::chuangkou = "1";
  form.maxbuy = label("800");
  form.maxsell = label("800");
  // Both labels would read 800, so the zeros from the two quantity readings can come only from the
  // panel handle 4.
  form.panel_trade = 4;
  EXPECT_EQ(chicang_zhongjie().buykeyong_bymemory(form), 0.0);
  EXPECT_EQ(chicang_zhongjie().sellkeyong_bymemory(form), 0);
  EXPECT_EQ(chicang_zhongjie().current_jiner(form, 4), 0.0);
  // Three refused calls leave two lines, so one of them returns 0 silently.
  EXPECT_EQ(log(), (std::vector<std::string>{"chicang_zhongjie.chicang_zonggu,窗口1 句柄为空",
                                             "可买金额句柄为空"}));
  // A refusal has to come before any click or pause, not after them.
  EXPECT_TRUE(sim.trace().calls().empty());
  form.ui.messbox.clear();
  // 5 is enough for the panel (the clicks on a window that does not exist fail on their own).
  form.panel_trade = 5;
  EXPECT_EQ(chicang_zhongjie().buykeyong_bymemory(form), 800);
  EXPECT_EQ(chicang_zhongjie().sellkeyong_bymemory(form), 800);
  EXPECT_EQ(chicang_zhongjie().current_jiner(form, form.maxbuy), 800);
  // A text handle of 1 is asked; 0 is refused with a line.
  EXPECT_EQ(account::chicang_data2().jubin_text(form, 1), "");
  EXPECT_EQ(account::chicang_data2().jubin_text(form, 0), "");
  // Only the last line is compared, because the clicks on window 5 may have logged lines of their
  // own.
  const auto lines = log();
  EXPECT_EQ(lines.back(), "jietu_zhongjie.jubin_text,  句柄为空");
}

TEST_F(Amounts, TheClicksBeforeEachReading) {
  const auto client = start_a_shares("600000");
  const auto& panel = client->handles().panels[0];
  form.pankou_s1b1 = panel.order_book;
  form.maxbuy = panel.max_buy;
  form.maxsell = panel.max_sell;
  // Drops whatever starting the client recorded, so the list holds the calls of the reading alone.
  sim.trace().clear();
  // The figure is ignored here. Comparing the whole list fixes the order and the number of steps:
  // the order book first, then the trade panel, each followed by a pause.
  chicang_zhongjie().buykeyong_bymemory(form);
  const std::string book = std::to_string(panel.order_book), trade = std::to_string(panel.trade);
  EXPECT_EQ(clicks_and_pauses(),
            (std::vector<std::string>{"click " + book + " 56,110", "sleep 0.05",
                                      "click " + trade + " 169,15", "sleep 0.05"}));
  // Without this the buy reading's clicks would show up in the sell reading's list, which has the
  // trade panel's click only.
  sim.trace().clear();
  chicang_zhongjie().sellkeyong_bymemory(form);
  EXPECT_EQ(clicks_and_pauses(),
            (std::vector<std::string>{"click " + trade + " 169,15", "sleep 0.05"}));
}

// The labels of the simulated client, plain and marked, read as the figures they show.
TEST_F(Amounts, TheClientsLabels) {
  auto& account = sim.vizezaz_account();
  // At 10.01 this cash pays for 12333 shares, in lots of 100 the 12300 expected below. The 4800
  // shares held, at 10.0 each, make the market value of 48000.
  account.set_cash(123456.78);
  account.set_holding("600000", 4800, 4800);
  sim.market().set_path("600000", {10.0});
  const auto client = start_a_shares("600000");
  const auto& h = client->handles();
  const auto& panel = h.panels[0];
  form.pankou_s1b1 = panel.order_book;
  form.maxbuy = panel.max_buy;
  form.maxsell = panel.max_sell;
  sim.sim_clipboard().set_content("600000");
  // The paste message carries no text itself, so the clipboard has to hold the code before it is
  // sent.
  sim.desktop().send_message(panel.code, platform::wm_paste, 0, 0);
  // Both passes expect the same figures, so the marks must not change a reading; the trace tells
  // which pass failed.
  for (const bool marked : {false, true}) {
    SCOPED_TRACE(marked);
    client->set_label_marks(marked);
    // The order book's click puts the best price, 10.01, into the buy price box.
    EXPECT_EQ(chicang_zhongjie().buykeyong_bymemory(form), 12300);
    EXPECT_EQ(chicang_zhongjie().sellkeyong_bymemory(form), 4800);
    EXPECT_EQ(chicang_zhongjie().current_jiner(form, h.available_cash), 123456.78);
    EXPECT_EQ(chicang_zhongjie().current_jiner(form, h.market_value), 48000.0);
  }
  EXPECT_TRUE(log().empty());
}

}  // namespace
}  // namespace account_test
