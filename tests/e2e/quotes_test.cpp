// The price loop against the simulated market: the web quote for A-shares, the price on the
// HK/US client's screen otherwise. The loop runs on its own thread, so the tests wait for a
// state by printing a field until it shows it, with simulated time passing in between.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e/script_runner.h"
#include "support/program_folder.h"

namespace {

struct Market {
  const char* name;
  const char* setup;  // client, market and the first price, then the position query
  const char* first_upjuli;
  const char* move;  // moves the price while the loop runs
  const char* moved_upjuli;
  std::vector<std::pair<const char*, const char*>> shown;  // at the moved price
};

// Six lots at the middle of the grid: the sell level triggers at 0.4 %, the buy level at
// -0.59 %; every moved price below lies far enough above the base price to sell.
const Market kMarkets[] = {
    {"A股",
     "sim vizezaz 3 2560_1440\nmarket path 600000 10\nclick fristquery\n",
     "0.1",
     "market path 600000 10 10.2",
     "2.1",
     {{"nowprice_txt", "10.2"},
      {"ask1", "10.21"},
      {"bid1", "10.2"},
      {"close", "10.0"},
      {"jijia_txt", "10.0"},
      {"now_diejuli", "2.0"},
      {"sellge_juli", "0.4"},
      {"buyge_juli", "-0.59"},
      {"fangxiang_txt", "S"},
      {"paqu", "1"}}},
    {"港股",
     "sim huasheng 2 港股\nmarket path 00700 350.2\nselect quanshang_combox 1\n"
     "click fristquery\n",
     "0.06",
     "market path 00700 352.6",
     "0.74",
     {{"nowprice_txt", "352.6"},
      {"ask1", "352.8"},
      {"bid1", "352.4"},
      {"jijia_txt", "350.2"},
      {"now_diejuli", "0.63"},
      {"fangxiang_txt", "S"},
      {"paqu", "0"}}},
    {"美股",
     "sim huasheng 2 美股\nmarket path BILI 23.45\nselect quanshang_combox 2\n"
     "click fristquery\n",
     "0.04",
     "market path BILI 23.9",
     "1.96",
     {{"nowprice_txt", "23.9"},
      {"ask1", "23.91"},
      {"bid1", "23.89"},
      {"jijia_txt", "23.45"},
      {"now_diejuli", "1.88"},
      {"fangxiang_txt", "S"},
      {"paqu", "0"}}},
};

// Sends the lines of a script; the driver's start line of the client is read and dropped.
void start(e2e::ScriptSession& session, const std::string& setup) {
  for (const auto& line : e2e::lines(setup)) session.send(line);
  session.read_line();
}

TEST(Quotes, PriceLoopShowsTheMovingPriceAndStopsOnTheSecondClick) {
  for (const auto& market : kMarkets) {
    SCOPED_TRACE(market.name);
    const testing_support::ProgramFolder folder;
    e2e::ScriptSession session(folder.path());
    start(session, market.setup);
    session.send("click shuaxinxianjia");
    EXPECT_EQ(session.print("shuaxinxianjia"), "现价中...");
    EXPECT_EQ(session.wait_for("now_upjuli", market.first_upjuli), market.first_upjuli);

    session.send(market.move);
    // The distances are written after the prices in each pass: once they show the moved
    // price, every field does.
    EXPECT_EQ(session.wait_for("now_upjuli", market.moved_upjuli), market.moved_upjuli);
    // The direction is written last, after "无" while the pass writes its fields.
    for (const auto& [widget, value] : market.shown) {
      EXPECT_EQ(session.wait_for(widget, value), value) << widget;
    }

    session.send("click shuaxinxianjia");
    EXPECT_EQ(session.print("shuaxinxianjia"), "刷新现价");
    session.send("log");
    const auto rest = session.finish();
    EXPECT_EQ(rest.status, 0);
    EXPECT_EQ(rest.out, "");
    EXPECT_EQ(rest.err, "");
  }
}

TEST(Quotes, FailingQuoteServiceStopsTheLoopWithOneLine) {
  const testing_support::ProgramFolder folder;
  e2e::ScriptSession session(folder.path());
  start(session, kMarkets[0].setup);
  session.send("market path 600000 10 10.2");
  session.send("click shuaxinxianjia");
  EXPECT_EQ(session.wait_for("now_upjuli", "2.1"), "2.1");
  EXPECT_EQ(session.print("fangxiang_txt"), "S");

  session.send("market fail on");
  EXPECT_EQ(session.wait_for("shuaxinxianjia", "刷新现价"), "刷新现价");
  // A loop without quotes must leave no direction for automatic trading to act on.
  EXPECT_EQ(session.print("fangxiang_txt"), "无");
  EXPECT_EQ(session.print("autotrade_btn"), "自动交易");
  session.send("log");
  const auto rest = session.finish();
  EXPECT_EQ(rest.status, 0);
  EXPECT_EQ(rest.out, "pankou_data2.gettick,行情查询失败:HTTP status 500\n");
  EXPECT_EQ(rest.err, "");
}

}  // namespace
