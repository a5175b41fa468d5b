// The operations that no button, handler or loop of the program calls, reached through the
// headless driver's "call" on the simulated clients: the readers, locators and checks beside
// the ones in use, the window search's foreground switch, the older control lookup and the
// Enter in a confirmation dialog.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/number_parse.h"
#include "base/text.h"
#include "e2e/driver_test.h"

namespace {

using e2e::lines;

// The A-share client with money and two holdings, found by the position query.
const std::string kFirstClient =
    "sim vizezaz 3 2560_1440\nsim cash vizezaz 100000\nsim holding vizezaz 600000 1000\n"
    "sim holding vizezaz 000001 500\nmarket path 600000 10\nclick fristquery\n";

// The HK/US client for "港股" with 1000 shares of 00700, 800 of them sellable, at 300.
const std::string kSecondClient =
    "select quanshang_combox 1\nsim huasheng 1 港股\nsim cash huasheng 1000000\n"
    "sim holding huasheng 00700 1000 800\nsim holding huasheng 09988 500\n"
    "market path 00700 300\nclick fristquery\n";

// The handles as "sim handles" prints them.
std::map<std::string, std::string> handles_in(const std::vector<std::string>& out) {
  std::map<std::string, std::string> handles;
  for (const auto& line : out) {
    const auto words = base::split(line, " ");
    if (words.size() == 2 && base::read_int(words[1])) handles[words[0]] = words[1];
  }
  return handles;
}

// A trace line of a message sent or posted to `window`, from the line without the handle:
// "send WM_ACTIVATE 1 0" gives "send 65554 WM_ACTIVATE 1 0"; other lines stay.
std::string to_window(const std::string& line, const std::string& window) {
  if (line.rfind("send ", 0) != 0 && line.rfind("post ", 0) != 0) return line;
  return line.substr(0, 5) + window + line.substr(4);
}

class Uncalled : public e2e::DriverTest {
 protected:
  // The output lines after the client's start line.
  std::vector<std::string> run(const std::string& script) const {
    auto out = lines(DriverTest::run(script));
    if (!out.empty()) out.erase(out.begin());
    return out;
  }
};

TEST_F(Uncalled, AShareRowLocatorAndTheShorterSubmissionChecks) {
  // The holdings list shows 600000 in row 0 and 000001 in row 1. The sell stands at once, so
  // the sellable figure drops from 1000 by exactly its 200 shares and the check publishes it;
  // the buy was never entered, so its check fails, cancels by the order book's top button,
  // leaves the pending order as it was and puts the code in doubt.
  const auto out = run(kFirstClient +
                       "call weituo_codepoint_single2 chicang_biaoge 000001 10,28,94,50 1 24\n"
                       "call weituo_codepoint_single2 chicang_biaoge 000001 10,28,94,50 0 24\n"
                       "sim order vizezaz 600000 S 10.05 200\n"
                       "call sell_static2_memory 10.05 200 1000 1000\ncall zongorder\n"
                       "call buy_static2_memory 9.95 300 10000 1000\ncall zongorder\nlog\n");
  EXPECT_EQ(out, (std::vector<std::string>{
                     "row 1 [10, 52, 94, 74]",
                     "none",
                     "600000 10.05 200 2010.0 S 1000",
                     "600000 10.05 200 2010.0 S 1000",
                     "卖 递交状态:    递交 200股 价格 10.05 方向 S 卖单   递交成功",
                     "买 递交状态:    递交300股 价格 9.95, 方向 B 买单   递交失败",
                     "买                               买单    递交失败   撤单",
                     "xiadan_data2,窗口1 600000递交未确认,核对委托前不再自动下单",
                 }));
}

TEST_F(Uncalled, HkReadersAndTheScreenQuoteFromTwoRectangles) {
  // The trade panel shows the last price at (185, 32, 244, 58); the holdings panel's first row
  // shows 00700 with its total 208 pixels and its sellable shares 614 pixels to the right.
  const auto out = run(kSecondClient +
                       "call shibie_chengben trade_huasheng 185,32,244,58\n"
                       "call shibie_fukui position_huasheng 210,54,244,75\n"
                       "call jie_sellkeyong position_huasheng 2,54,44,75 614,0,612,0\n"
                       "call pankou_askbid trade_huasheng 185,32,244,58 185,32,244,58\n"
                       "print ask1\nprint bid1\nprint nowprice_txt\n");
  // Ask and bid read the same 300; the last price is one Hong Kong price step (0.2) below.
  EXPECT_EQ(out, (std::vector<std::string>{"300.0", "\"1000\"", "800", "300.0", "300.0", "299.8"}));
}

TEST_F(Uncalled, EnterGoesToTheConfirmationDialogOnlyWhenThereIsOne) {
  const auto out = run(kFirstClient +
                       "sim trace clear\ncall pressenter\nsim trace\n"
                       "sim window #32770 454 242\ncall pressenter\nsim trace\n");
  ASSERT_EQ(out.size(), 4u);
  const std::string dialog = out[0];
  EXPECT_EQ(std::vector<std::string>(out.begin() + 1, out.end()),
            (std::vector<std::string>{"send " + dialog + " WM_ACTIVATE 1 0",
                                      "post " + dialog + " WM_KEYDOWN VK_RETURN 0",
                                      "post " + dialog + " WM_KEYUP VK_RETURN 0"}));
}

TEST_F(Uncalled, ForegroundSwitchesTapAltOnlyForAWindowNotInFront) {
  // Each pair of calls meets the panel behind the holdings list first, then in front: only the
  // first switches, and the selector click follows the switch.
  struct Case {
    const char* calls;
    std::vector<std::string> after_switch;  // messages without the panel's handle
  };
  const Case cases[] = {
      {"call setForeground panel_trade\ncall setForeground panel_trade\n", {}},
      {"call click_sellchu panel_trade\ncall click_buyru panel_trade\n",
       {"send WM_ACTIVATE 1 0", "send WM_LBUTTONDOWN 1 (132,50)", "send WM_LBUTTONUP 1 (132,50)",
        "sleep 0.07"}},
  };
  for (const Case& c : cases) {
    const auto out = run(kFirstClient + "sim front chicang_biaoge\nsim trace clear\n" + c.calls +
                         "sim trace\nsim handles\n");
    const std::string panel = handles_in(out).at("panel_trade");
    std::vector<std::string> expected = {"sendkeys %", "foreground " + panel};
    for (const auto& line : c.after_switch) expected.push_back(to_window(line, panel));
    expected.push_back("panel_trade " + panel);  // the handles follow the trace
    ASSERT_GE(out.size(), expected.size()) << c.calls;
    EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + expected.size()), expected)
        << c.calls;
  }
}

TEST_F(Uncalled, OlderEntryPastesCodePriceAndQuantityIntoOneControl) {
  const auto out = run(kFirstClient +
                       "call dijiao_buy edit1 600000 9.9 300\n"
                       "call GetF8data.sell edit3 600000 9.9 10.05 300 200\n"
                       "call dijiao_sell edit4 600000 10.05 2x\n"
                       "sim text edit1\nsim text edit3\nsim text edit4\nlog\n");
  ASSERT_EQ(out.size(), 5u);
  // The order record is timed by the local time of day, which the test does not fix.
  EXPECT_EQ(out[0].rfind("委托时间=", 0), 0u) << out[0];
  EXPECT_EQ(out[0].substr(out[0].find(' ') + 1),
            "证券代码=600000 操作=卖出 委托数量=200 委托价格=10.05");
  EXPECT_EQ(std::vector<std::string>(out.begin() + 1, out.end()),
            (std::vector<std::string>{"6000009.9300", "60000010.05200", "",
                                      "GetF8data.dijiao_sell,数量不是整数:2x"}));
}

TEST_F(Uncalled, FillTipIsAnsweredOnlyWhenExactlyOneIsUp) {
  const auto out = run(kFirstClient +
                       "sim trace clear\ncall yichengjiao_tips\nsim trace\n"
                       "sim window #32770 454 242 tip\nsim trace clear\ncall yichengjiao_tips\n"
                       "sim trace\nsim window #32770 454 242\nsim trace clear\n"
                       "call yichengjiao_tips\nsim trace\n");
  ASSERT_EQ(out.size(), 10u);
  const std::string tip = out[0];
  EXPECT_EQ(
      std::vector<std::string>(out.begin() + 1, out.begin() + 9),
      (std::vector<std::string>{
          "sendkeys %", "foreground " + tip, "send " + tip + " WM_ACTIVATE 1 0",
          "post " + tip + " WM_LBUTTONDOWN 1 (231,216)",
          "post " + tip + " WM_LBUTTONUP 1 (231,216)", "post " + tip + " WM_KEYDOWN VK_RETURN 0",
          "post " + tip + " WM_KEYUP VK_RETURN 0", "sleep 0.005"}));
  // The second tip's handle, and no call after it.
  EXPECT_NE(out[9], tip);
}

TEST_F(Uncalled, OlderLookupTakesItsSizesFromFieldsTheWindowDoesNotHave) {
  const auto out = run("sim vizezaz 10 2560_1440\ncall helper_data1.bugudinsize\nlog\n");
  EXPECT_EQ(out,
            (std::vector<std::string>{
                "helper_data1.bugudinsize:窗口没有topshuaxin_btn",
                "helper_data1.bugudinsize:窗口没有keyongsize",
                "helper_data1.bugudinsize:窗口没有tradesize",
                "helper_data1.bugudinsize:窗口没有pankousize",
                "init.bugudinsize:窗口:1,edit个数:50,trade个数:0,keyonglist个数:0,pankou个数:0",
                "init:句柄数量数据校验不正确",
            }));
}

TEST_F(Uncalled, OlderLookupWithSizesSetsTheSharedHandlesAndCountsFiveBoxesAPanel) {
  // The sizes of the size table; ten order panels give the exact counts the older form wants.
  const auto out =
      run("sim vizezaz 10 2560_1440\ncall helper_data1.bugudinsize 52,24 72,20 420,320 240,320\n"
          "sim handles\nlog\ncall bugudinsize\nsim handles\n");
  const auto older = handles_in(std::vector<std::string>(out.begin(), out.begin() + 24));
  const auto lookup = handles_in(std::vector<std::string>(out.begin() + 24, out.end()));
  ASSERT_EQ(out.size(), 48u) << "the older lookup logged a line";
  for (const char* shared :
       {"pankou_topbtn_jubin", "yingkuitop_shuaxin_btn", "weituo_btn", "chengjiao_btn",
        "chicang_biaoge", "weituo_biaoge", "quanche", "chebuy", "chesell", "panel_trade", "maxbuy",
        "maxsell", "pankou_s1b1"}) {
    EXPECT_EQ(older.at(shared), lookup.at(shared)) << shared;
  }
  // No balance labels; and the simulated client has no leading untitled "Edit" before its
  // panels, so the older form's code box is the first panel's buy-price box, and its four
  // boxes follow one control later than the size table's lookup takes them.
  EXPECT_EQ(older.at("jiner_jubin"), "0");
  EXPECT_EQ(older.at("shizhi_jubin"), "0");
  EXPECT_EQ(older.at("codejubin"), lookup.at("edit1"));
  EXPECT_EQ(older.at("edit1"), lookup.at("edit2"));
  EXPECT_EQ(older.at("edit2"), lookup.at("edit3"));
  EXPECT_EQ(older.at("edit3"), lookup.at("edit4"));
}

}  // namespace
