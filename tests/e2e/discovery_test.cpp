// The position query and the data check against the simulated clients: the client's windows
// are found, the code arrives in the client's code box, and a missing client is reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/number_parse.h"
#include "base/text.h"
#include "e2e/driver_test.h"
#include "e2e/script_runner.h"

namespace {

using e2e::lines;
using e2e::run_script;

// The handle attributes on the form as "sim handles" prints them.
std::map<std::string, long long> handles_in(const std::vector<std::string>& out) {
  std::map<std::string, long long> handles;
  for (const auto& line : out) {
    const auto words = base::split(line, " ");
    if (words.size() != 2) continue;
    if (const auto value = base::read_int(words[1])) handles[words[0]] = *value;
  }
  return handles;
}

// The handles of the first client's controls, and of the second client's panels.
const char* const kFirstClientHandles =
    "panel_trade codejubin edit1 edit2 edit3 edit4 maxbuy maxsell pankou_s1b1 "
    "pankou_topbtn_jubin weituo_btn chengjiao_btn chicang_biaoge weituo_biaoge quanche chebuy "
    "chesell jiner_jubin yingkuitop_shuaxin_btn";
const char* const kSecondClientHandles =
    "trade_huasheng position_huasheng order_huasheng panel_account";

// The lines the first client's control search writes when that client is not running.
std::string no_first_client_lines() {
  std::string text;
  for (int i = 0; i < 7; ++i) text += "桌面句柄集合child_list为空[]\n";
  return text +
         "init.init_jubin,窗口1 持仓句柄与委托句柄,没有找到\n"
         "init.init_jubin,撤单句柄,没有找到\n"
         "init.bugudinsize:窗口:1,edit个数:0,trade个数:0,keyonglist个数:0,pankou个数:0\n";
}

class Discovery : public e2e::DriverTest {
 protected:
  // The output lines.
  std::vector<std::string> run(const std::string& script) const {
    return lines(DriverTest::run(script));
  }
};

TEST_F(Discovery, PositionQueryFindsTheFirstClientAndTypesTheCode) {
  const auto out =
      run("sim vizezaz 3 2560_1440\nmarket path 600000 10 10.01\nclick fristquery\nlog\n"
          "sim text codejubin\nprint paqu\nprint jijia_txt\nprint qianjia\nprint duokongnum_txt\n"
          "sim handles\n");
  ASSERT_GE(out.size(), 6u);
  // The log holds nothing: every control was found and the quote was read.
  EXPECT_EQ(std::vector<std::string>(out.begin() + 1, out.begin() + 6),
            (std::vector<std::string>{"600000", "1", "10.0", "10.0", "0"}));
  const auto handles = handles_in(out);
  for (const auto& name : base::split(kFirstClientHandles, " ")) {
    EXPECT_GT(handles.at(name), 10000) << name;
  }
  for (const auto& name : base::split(kSecondClientHandles, " ")) {
    EXPECT_EQ(handles.at(name), 0) << name;
  }
}

// The handle attributes as "sim handles" prints them, up to its last line.
std::map<std::string, long long> read_handles(e2e::ScriptSession& session) {
  session.send("sim handles");
  std::vector<std::string> out;
  do {
    out.push_back(session.read_line());
  } while (out.back().rfind("panel_account ", 0) != 0 && out.back() != "<no answer>");
  return handles_in(out);
}

TEST_F(Discovery, AnotherWindowNumberTakesTheControlsOfItsOwnOrderPanel) {
  e2e::ScriptSession session(folder.path());
  session.send("sim vizezaz 3 2560_1440");
  session.read_line();
  session.send("market path 600000 10");
  session.send("market path 000001 8");
  session.send("click fristquery");
  const auto first = read_handles(session);
  session.send("select chuangkou_combox 1");
  session.send("click fristquery");
  const auto second = read_handles(session);

  session.send("sim text codejubin");
  EXPECT_EQ(session.read_line(), "000001");
  EXPECT_NE(first.at("codejubin"), second.at("codejubin"));
  EXPECT_NE(first.at("panel_trade"), second.at("panel_trade"));
  // The controls the order panels share stay the same.
  EXPECT_EQ(first.at("chicang_biaoge"), second.at("chicang_biaoge"));
  // The first panel keeps the code it was given.
  session.send("sim text " + std::to_string(first.at("codejubin")));
  EXPECT_EQ(session.read_line(), "600000");

  session.send("log");
  const auto rest = session.finish();
  EXPECT_EQ(rest.status, 0);
  EXPECT_EQ(rest.out, "");
  EXPECT_EQ(rest.err, "");
}

TEST_F(Discovery, PositionQueryWithoutTheFirstClientSaysWhatIsMissing) {
  // The web quote needs no client: the base price is still the previous close.
  const auto result =
      run_script(folder.path(), "market path 600000 10\nclick fristquery\nlog\nprint jijia_txt\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, no_first_client_lines() +
                            "GetF8data.tiancode3,代码不能为空或句柄不能为空\n"
                            "10.0\n");
}

TEST_F(Discovery, DataCheckReadsTheHoldingOfTheFirstCodeListEntry) {
  // The check goes back to the code list's first entry, 600000, from any entry chosen before.
  const auto out =
      run("sim vizezaz 3 2560_1440\nsim holding vizezaz 000001 300\n"
          "sim holding vizezaz 600000 1500 1000\nsim holding vizezaz 600519 200\n"
          "select chuangkou_combox 2\nclick jiaoyanshuju_btn\nlog\nprint chuangkou_combox\n");
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[1], "余额:1500");
  EXPECT_EQ(out[2].rfind("0 1_600000_", 0), 0u) << out[2];
}

TEST_F(Discovery, DataCheckWithoutTheFirstClientLogsTheSearchAndAnUnreadFigure) {
  const auto result = run_script(folder.path(), "click jiaoyanshuju_btn\nlog\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, no_first_client_lines() + "余额:读取失败\n");
}

TEST_F(Discovery, PositionQueryFindsTheSecondClientsTradePanelOfTheWindowNumber) {
  struct Case {
    const char* market;
    int market_index;
    int entry;  // index in the window/code combo box
    const char* code;
    const char* price;
    const char* base;  // the price as the base price shows it
  };
  const Case cases[] = {
      {"港股", 1, 0, "00700", "350.2", "350.2"},
      {"港股", 1, 1, "09988", "80.5", "80.5"},
      {"美股", 2, 0, "BILI", "23.45", "23.45"},
      {"美股", 2, 1, "AAPL", "189", "189.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const auto out =
        run(std::string("sim huasheng 2 ") + c.market + "\nmarket path " + c.code + " " + c.price +
            "\nselect quanshang_combox " + std::to_string(c.market_index) +
            "\nselect chuangkou_combox " + std::to_string(c.entry) +
            "\nclick fristquery\nlog\nprint paqu\nprint jijia_txt\nsim trace\n");
    ASSERT_GE(out.size(), 5u);
    const auto panels = base::split(out[0], " ");  // "huasheng" and the trade panels
    ASSERT_EQ(panels.size(), 3u);
    const std::string panel = panels[static_cast<std::size_t>(c.entry) + 1];
    EXPECT_EQ(out[1], "交易窗口所有句柄:[" + panels[1] + ", " + panels[2] + "]");
    EXPECT_EQ(out[2], "目前窗口:" + std::to_string(c.entry + 1) + "句柄:" + panel);
    EXPECT_EQ(out[3], "0");
    EXPECT_EQ(out[4], c.base);
    // The code went to that panel through the clipboard.
    const std::vector<std::string> trace(out.begin() + 5, out.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "foreground " + panel), trace.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(), std::string("clipboard ") + c.code),
              trace.end());
  }
}

}  // namespace
