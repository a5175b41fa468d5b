// The account readings and the fill booking through the headless driver: a fill scripted in
// the simulated client moves the total read by OCR, the booking moves the grid state, and a
// figure that cannot be read says so instead of reading 0.
#include <gtest/gtest.h>

#include <string>

#include "e2e/script_runner.h"
#include "support/program_folder.h"

namespace {

// The A-share client with money and 1000 shares of the code, found by the position query.
const char* const kFirstClient =
    "sim vizezaz 3 2560_1440\nsim cash vizezaz 100000\nsim holding vizezaz 600000 1000\n"
    "market path 600000 10\nclick fristquery\n";

// Sends the lines of a script; the driver's start line of the client is read and dropped.
void start(e2e::ScriptSession& session, const std::string& setup) {
  for (const auto& line : e2e::lines(setup)) session.send(line);
  session.read_line();
}

std::string call(e2e::ScriptSession& session, const std::string& command) {
  session.send("call " + command);
  return session.read_line();
}

TEST(Account, AScriptedBuyFillMovesTheTotalAndIsBookedIntoTheGrid) {
  const testing_support::ProgramFolder folder;
  e2e::ScriptSession session(folder.path());
  start(session, kFirstClient);
  // The price refresh computes the grid rows the booking moves along; then it is stopped.
  session.send("click shuaxinxianjia");
  ASSERT_EQ(session.wait_for("now_upjuli", "0.1"), "0.1");
  session.send("click shuaxinxianjia");
  ASSERT_EQ(session.print("shuaxinxianjia"), "刷新现价");
  const std::string sellge1 = session.print("sellge1"), buyge1 = session.print("buyge1");
  EXPECT_EQ(call(session, "zonggu_vizezaz"), "1000");

  // A buy of 300 is filled 30 % at once and the rest 600 s later (long enough for the reading
  // in between to take its time on a busy machine: the clock runs 100 times faster).
  session.send("sim fill vizezaz 30% 600:70%");
  session.send("sim order vizezaz 600000 B 9.95 300");
  EXPECT_EQ(call(session, "zonggu_vizezaz"), "1090");
  session.send("wait 601");
  EXPECT_EQ(call(session, "zonggu_vizezaz"), "1300");

  EXPECT_EQ(call(session, "buyupdate 600000 9.95 300"), "booked");
  EXPECT_EQ(session.print("jijia_txt"), "9.95");
  EXPECT_EQ(session.print("duokongnum_txt"), "300");
  EXPECT_EQ(session.print("sellge1"), std::to_string(std::stoi(sellge1) + 1));
  EXPECT_EQ(session.print("buyge1"), std::to_string(std::stoi(buyge1) + 1));
  EXPECT_EQ(session.print("fangxiang_txt"), "无");

  // A window over the holdings list's figures: the code's row is found, its total not read.
  session.send("sim cover vizezaz on");
  EXPECT_EQ(call(session, "zonggu_vizezaz"), "not read");
  session.send("sim cover vizezaz off");
  // Sold whole the next day: the row goes, and a list read whole without the code is none held.
  session.send("sim nextday vizezaz");
  session.send("sim fill vizezaz 100%");
  session.send("sim order vizezaz 600000 S 10.0 1300");
  EXPECT_EQ(call(session, "zonggu_vizezaz"), "0");

  session.send("log");
  const auto rest = session.finish();
  EXPECT_EQ(rest.status, 0);
  EXPECT_EQ(rest.out,
            "查询买单中...   窗口1 递交 300股 价格 9.95 方向 B  全部成交\n"
            "chicang_zhongjie.chicang_zonggu_vizezaz2:窗口1 持仓代码找不到\n");
  EXPECT_EQ(rest.err, "");
}

TEST(Account, TheLabelsAndTheSecondClientsFigures) {
  const testing_support::ProgramFolder folder;
  e2e::ScriptSession session(folder.path());
  start(session, kFirstClient);
  session.send("sim marks on");
  EXPECT_EQ(call(session, "current_jiner jiner_jubin"), "100000.0");
  EXPECT_EQ(call(session, "sellkeyong_bymemory"), "1000");
  session.send("sim order vizezaz 600000 B 10.0 500");
  EXPECT_EQ(call(session, "current_jiner jiner_jubin"), "94995.0");
  EXPECT_EQ(call(session, "current_jiner shizhi_jubin"), "10000.0");

  session.send("sim huasheng 1 港股");
  session.read_line();
  session.send("sim cash huasheng 1000000");
  session.send("sim holding huasheng 00700 12000 8000");
  session.send("market path 00700 350.2");
  session.send("select quanshang_combox 1");
  session.send("click fristquery");
  EXPECT_EQ(call(session, "zonggu_kesell2"), "12000 8000");
  EXPECT_EQ(call(session, "chicang_zonggu_huasheng sellable"), "8000");
  session.send("sim order huasheng 00700 B 23.456 100");
  // 2,345.60 and the fees frozen with it.
  EXPECT_EQ(call(session, "account_dongjie"), "2366.65");
  session.send("sim cover huasheng on");
  EXPECT_EQ(call(session, "chicang_zonggu_huasheng total"), "not read");
  EXPECT_EQ(call(session, "zonggu_kesell2"), "not read not read");

  const auto rest = session.finish();
  EXPECT_EQ(rest.status, 0);
  EXPECT_EQ(rest.out, "");
  EXPECT_EQ(rest.err, "");
}

}  // namespace
