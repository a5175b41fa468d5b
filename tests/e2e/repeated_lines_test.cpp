// Lines a worker loop writes on every pass while nothing changes (a refusal, a wait, a reading
// that failed), counted through the headless driver over minutes of the simulated clock: each
// is written when it first appears and then at most once per 10 s while it repeats, so the
// order lines stay in sight. The fill watcher's "未成交" keeps its own pace of one per 2 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "e2e/script_runner.h"
#include "support/program_folder.h"

namespace {

// Simulated seconds the loops run after the line first appears.
constexpr int kSpan = 180;

const std::string kAShares =
    "sim vizezaz 3 2560_1440\nsim cash vizezaz 100000\nsim holding vizezaz 600000 1000\n"
    "market path 600000 10\nclick fristquery\n";
const std::string kHongKong =
    "select quanshang_combox 1\nsim huasheng 1 港股\nsim cash huasheng 1000000\n"
    "sim holding huasheng 00700 1000\nmarket path 00700 300\nclick fristquery\n"
    "set duonum 100000\n";
// A fall that gives the grid a direction without reaching a level.
const std::string kDrop = "market path 600000 10 9.9 9.8\n";
// Limits of 0 on both sides: neither a sell nor a buy has room.
const std::string kNoRoom = "set kongnum 0\nset duonum 0\n";
// Timeouts that outlast the span, so an order's wait is not cut short by its cancel.
const std::string kLongTimeouts = "set timeout1 900\nset timeout2 900\nset timeout3 900\n";

struct Repeat {
  const char* name;
  std::string setup;    // up to the click on 自动交易
  std::string started;  // after it
  std::string line;     // the repeated line, or a part that only it holds
  double pace;          // the shortest gap in seconds between two of its lines
};

void PrintTo(const Repeat& r, std::ostream* out) { *out << r.name; }

class RepeatedLine : public ::testing::TestWithParam<Repeat> {};

TEST_P(RepeatedLine, IsWrittenAtMostOncePerItsPace) {
  const Repeat& r = GetParam();
  const testing_support::ProgramFolder folder;
  const std::string out =
      e2e::run_clean(folder.path(), r.setup + "click autotrade_btn\n" + r.started + "waitlog " +
                                        r.line + "\nwait " + std::to_string(kSpan) + "\nlog\n");
  const auto shown = e2e::lines(out);
  const auto written = std::count_if(shown.begin(), shown.end(), [&](const std::string& line) {
    return line.find(r.line) != std::string::npos;
  });
  // The first line, then one per pace at most; a second one proves the line goes on being
  // written while its cause stays.
  EXPECT_LE(written, static_cast<long>(kSpan / r.pace) + 2) << out;
  EXPECT_GE(written, 2) << out;
  // A line on its own 2 s pace is not held back to the 10 s of repeated lines.
  if (r.pace < 10) {
    EXPECT_GT(written, kSpan / 10 + 2) << out;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Loops, RepeatedLine,
    ::testing::Values(
        Repeat{"quantity_zero", kAShares + kDrop + "set shuliang 0\n", "",
               "trade1.jiagepanduan,窗口1 基价,现价,数量,买一,卖一不能为0", 10},
        Repeat{"short_limit", kAShares + kDrop + kNoRoom, "",
               "trade2.unfristbi,窗口1 超出设定的空数量", 10},
        Repeat{"long_limit", kAShares + kDrop + kNoRoom, "",
               "trade2.unfristbi,窗口1 超出设定的多数量", 10},
        Repeat{"no_cash_to_buy", kAShares + "sim cash vizezaz 500\nmarket path 600000 10 9.94\n",
               "", "trade3.bufenqu_buy,可买数量为0", 10},
        Repeat{"grid_index_beyond_rows", kAShares + kDrop + "set sellge1 -1\nset buyge1 -1\n", "",
               "chouma_data1.loop_quchugezi_juli_chouma2,窗口1 索引超出", 10},
        // The start's sweep reads the holdings; once it has, they are covered before the level
        // is reached.
        Repeat{"holdings_unread_before_entry", kAShares,
               "wait 5\nsim cover vizezaz on\nmarket path 600000 9.94\n",
               "xiadan_data1.xiadanbuy_click,窗口1 下单前持仓读不出,不下单", 10},
        Repeat{"part_fill_waiting",
               kAShares + kLongTimeouts + "sim fill vizezaz 70%\nmarket path 600000 10 9.94\n", "",
               "方向 B  成交数量>=0.6 部分成交", 10},
        Repeat{"part_fill_waiting_hong_kong",
               kHongKong + kLongTimeouts + "sim fill huasheng 3:70%\nmarket path 00700 298.2\n", "",
               "方向 B  成交数量>=0.6 部分成交", 10},
        Repeat{"unfilled_keeps_its_pace",
               kAShares + kLongTimeouts + "sim fill vizezaz none\nmarket path 600000 10 9.94\n", "",
               "方向 B  未成交", 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
