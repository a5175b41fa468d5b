// The total shares of the code in the A-share client's holdings list, read by OCR.
#include <algorithm>
#include <functional>

#include "account/chicang_zhongjie.h"
#include "shares_fixture.h"

namespace account_test {
namespace {

const Holdings kHoldings = {
    {"601318", 1200}, {"000001", 300}, {"510300", 25600}, {"600000", 4800}, {"002594", 100}};

class FirstClient : public SharesTest {
 protected:
  FirstClient() { hold(sim.vizezaz_account(), kHoldings); }
};

TEST_F(FirstClient, ReadsTheTotalInTheCodesRow) {
  const auto client = start_a_shares("600000");
  EXPECT_EQ(query(), 4800);
  form.code = "000001";
  EXPECT_EQ(query(), 300);
  EXPECT_TRUE(log().empty());
  // The list is refreshed before every reading.
  EXPECT_EQ(clicks_on(client->handles().refresh), 2u);
  EXPECT_TRUE(has_picture("000001_c1_point_row4"));
  EXPECT_TRUE(has_picture("000001_c1_yuer"));
}

TEST_F(FirstClient, TheTotalAsTheListShowsIt) {
  start_a_shares("600000");
  // A reading of 43800 is taken for 4800 (a patch for a misreading in the real client); no
  // other figure is changed.
  const std::pair<long long, long long> cases[] = {
      {43800, 4800}, {43801, 43801}, {438000, 438000}, {4800, 4800}};
  for (const auto& [shown, read] : cases) {
    sim.vizezaz_account().set_holding("600000", shown, shown);
    EXPECT_EQ(query(), read) << shown;
  }
}

TEST_F(FirstClient, ACodeTheListDoesNotShowIsNotHeld) {
  start_a_shares("600519");
  EXPECT_EQ(query(), 0);
  EXPECT_EQ(log(), std::vector<std::string>{
                       "chicang_zhongjie.chicang_zonggu_vizezaz2:窗口1 持仓代码找不到"});
}

TEST_F(FirstClient, OnlyTheRowsOfTheCodeListAreSearched) {
  start_a_shares("002594", 4);  // the code is in row 4
  EXPECT_EQ(query(), 0);
  EXPECT_FALSE(has_picture("002594_c1_point_row4"));
}

TEST_F(FirstClient, FailedReadingsAreNotNoneHeld) {
  const auto client = start_a_shares("600000");
  // The total column lies beyond the list's edge: the row is found, its total cell is blank.
  narrow(client->handles().holdings_list, 150);
  EXPECT_EQ(query(), std::nullopt);
  // The client quits after the lookup: nothing can be captured, so no row is found either.
  sim.stop_vizezaz();
  form.ui.messbox.clear();
  EXPECT_EQ(query(), std::nullopt);
  const auto lines = log();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "chicang_zhongjie.chicang_zonggu_vizezaz2:窗口1 持仓代码找不到"),
            lines.end());
}

// The OCR engine cannot be run: the list is captured, but no row could be read, and the code's
// row may be among them.
class FirstClientWithoutOcr : public SharesTest {
 protected:
  // A slower clock: what the readings take of real time, even under a sanitizer, stays a
  // small part of the 0.5 s the pace test measures.
  FirstClientWithoutOcr() : SharesTest("no-such-ocr-program", 20.0) {
    hold(sim.vizezaz_account(), kHoldings);
  }
};

TEST_F(FirstClientWithoutOcr, RowsThatCouldNotBeReadAreNotNoneHeld) {
  start_a_shares("600000");
  EXPECT_EQ(query(), std::nullopt);
}

// Readings that end at once do not click the refresh button faster than once per 0.5 s of the
// clock: the next reading waits out the rest first.
TEST_F(FirstClientWithoutOcr, TheRefreshButtonIsClickedAtMostTwiceASecond) {
  const auto client = start_a_shares("600000");
  const platform::Handle refresh = client->handles().refresh;
  form.jiner_jubin = client->handles().available_cash;
  sim.trace().clear();
  // The money reading clicks the same button and takes a moment only: a reading right after
  // it must wait.
  account::chicang_zhongjie().current_jiner(form, form.jiner_jubin);
  account::chicang_zhongjie().current_jiner(form, form.jiner_jubin);
  EXPECT_EQ(query(), std::nullopt);
  // Between one click and the next, a pause that with the time the reading took makes 0.5 s.
  std::vector<double> waits;
  bool clicked = false;
  double waited = 0.0;
  for (const auto& call : sim.trace().calls()) {
    if (call.kind == platform::sim::Call::Kind::sleep && clicked) waited += call.seconds;
    if (call.window == refresh && call.message == platform::wm_lbuttondown) {
      if (clicked) waits.push_back(waited);
      clicked = true;
      waited = 0.0;
    }
  }
  ASSERT_EQ(waits.size(), 2u);
  for (const double wait : waits) {
    EXPECT_GT(wait, 0.2);
    EXPECT_LE(wait, 0.5);
  }
}

// Refusals that read nothing: each with the log lines it writes and whether the list was
// refreshed.
TEST_F(FirstClient, RefusesWithoutWhatTheReadingNeeds) {
  struct Case {
    const char* what;
    std::function<void(form::Form&)> change;
    std::vector<std::string> lines;
    bool refreshed = false;
  };
  const Case cases[] = {
      {"trade panel not found", [](form::Form& f) { f.panel_trade = 10000; }, {}},
      {"one-character code", [](form::Form& f) { f.code = "6"; }, {}},
      {"no point table",
       [](form::Form& f) { f.point_df = base::Table(); },
       {"query_zhongjie.query_dicang:窗口1 代码框不能为空或句柄框不能为空"}},
      {"no holdings list",
       [](form::Form& f) { f.chicang_biaoge = 0; },
       {"chicang_zhongjie.chicang_zonggu_vizezaz2,窗口1 持仓句柄为空"}},
      {"no window number",
       [](form::Form&) { form::Tick::chuangkou = ""; },
       {"chicang_zhongjie.chicang_zonggu_vizezaz2,窗口 quanshang或chuangkou代码为空"}},
      {"no market text",
       [](form::Form& f) { f.ui.quanshang_combox.clear(); },
       {"chicang_zhongjie.chicang_zonggu_vizezaz2,窗口1 quanshang或chuangkou代码为空"}},
      {"three numbers for the code cell",
       [](form::Form& f) { f.point_df.update([](base::Table& p) { p.set(0, 1, "10,28,94"); }); },
       {"chicang_zhongjie.zonggu_vizezaz,窗口1 底仓框坐标不对:坐标或偏移不足4个数"}},
      {"a row height that is no number",
       [](form::Form& f) { f.point_df.update([](base::Table& p) { p.set(0, 3, "2x"); }); },
       {"chicang_zhongjie.zonggu_vizezaz,窗口1 底仓框坐标不对:invalid literal for int(): '2x'"}},
      {"a point table without rows",
       [](form::Form& f) {
         f.point_df = base::Table({"分辨率", "基坐标", "偏移", "行高"});
       },
       {"chicang_zhongjie.zonggu_vizezaz,窗口1 底仓框坐标不对:point_df没有第0行"}},
      {"no code list entries",
       [](form::Form& f) { f.codecount = std::vector<int>{}; },
       {"chicang_zhongjie.chicang_zonggu_vizezaz2:窗口1 持仓代码找不到"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim.trace().clear();
    form.ui.messbox.clear();
    const auto client = start_a_shares("600000");
    c.change(form);
    EXPECT_EQ(query(), std::nullopt);
    EXPECT_EQ(log(), c.lines);
    EXPECT_EQ(clicks_on(client->handles().refresh), c.refreshed ? 1u : 0u);
  }
}

}  // namespace
}  // namespace account_test
