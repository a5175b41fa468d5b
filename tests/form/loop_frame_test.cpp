#include "form/loop_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "form/limited_lines.h"
#include "form/tick.h"
#include "support/test_form.h"

namespace {

using form::LoopKind;
using form::Tick;

// A form whose clock runs 1000 times faster than real time, with every loop shown running.
struct LoopFrameTest : ::testing::Test {
  static platform::sim::SimOptions options() {
    platform::sim::SimOptions o;
    o.clock_speed = 1000.0;
    return o;
  }
  LoopFrameTest() : form(std::filesystem::temp_directory_path(), options()) {
    Tick::reset();
    form.ui.shuaxinxianjia.setText("现价中...");
    form.ui.autotrade_btn.setText("自动中...");
    form.ui.querychengjiao_btn.setText("成交中...");
    form.ui.fangxiang_txt.setText("S");
    Tick::xianjia_kaiguan = true;
    Tick::zidongjiaoyi = true;
    Tick::querychengjiao_kaiguan = true;
  }
  ~LoopFrameTest() override {
    Tick::reset();
    form.loops.join_all();
  }

  // The generation of a fresh run of the kind that returns at once.
  std::uint64_t current_run(LoopKind kind) {
    std::atomic<std::uint64_t> generation{0};
    form.loops.start(kind, [&](std::uint64_t g) { generation = g; });
    form.loops.join(kind);
    return generation;
  }

  std::vector<std::string> log() const { return form.ui.messbox.lines(); }

  testing_support::TestForm form;
};

TEST_F(LoopFrameTest, ANewRunOfAKindWaitsForThePreviousOne) {
  std::atomic<bool> run{true};
  std::atomic<int> inside{0};
  std::atomic<int> most{0};
  const auto loop = [&](std::uint64_t) {
    const int now = ++inside;
    most = std::max(most.load(), now);
    while (run) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    --inside;
  };
  form.loops.start(LoopKind::price, loop);
  std::thread restart([&] { form.loops.start(LoopKind::price, loop); });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  run = false;  // the stop: the old loop ends at its next check
  restart.join();
  form.loops.join_all();
  EXPECT_EQ(most, 1);
  EXPECT_FALSE(form.loops.running(LoopKind::price));
}

// What a failed pass does to each kind: the price loop stops with everything that acts on its
// prices; the trading loop and the fill watcher skip the pass and go on.
TEST_F(LoopFrameTest, AFailedPassStopsThePriceLoopOnlyAndWritesItsLine) {
  struct Case {
    LoopKind kind;
    bool goes_on;
  };
  for (const Case c :
       {Case{LoopKind::trading, true}, Case{LoopKind::fills, true}, Case{LoopKind::price, false}}) {
    SCOPED_TRACE(std::string(form::loop_name(c.kind)));
    const auto run = current_run(c.kind);
    const bool went_on = form.loops.pass(c.kind, run, "label",
                                         []() -> bool { throw std::runtime_error("bad text"); });
    EXPECT_EQ(went_on, c.goes_on);
    EXPECT_EQ(log().back(), "label,bad text");
  }
  EXPECT_FALSE(Tick::xianjia_kaiguan);
  EXPECT_EQ(form.ui.shuaxinxianjia.text(), "刷新现价");
  EXPECT_EQ(form.ui.fangxiang_txt.text(), "无");
  EXPECT_FALSE(Tick::zidongjiaoyi);
  EXPECT_EQ(form.ui.autotrade_btn.text(), "自动交易");
  // The fill watcher still watches the pending order.
  EXPECT_TRUE(Tick::querychengjiao_kaiguan);
  EXPECT_EQ(form.ui.querychengjiao_btn.text(), "成交中...");
}

TEST_F(LoopFrameTest, APassThatReturnsFalseHasWrittenItsOwnLine) {
  const auto run = current_run(LoopKind::price);
  EXPECT_FALSE(form.loops.pass(LoopKind::price, run, "label", [] { return false; }));
  EXPECT_TRUE(log().empty());
  EXPECT_FALSE(Tick::xianjia_kaiguan);
}

// A run that was told to stop, or that a newer run replaced, resets nothing: what is shown
// belongs to whoever stopped it or to the newer run.
TEST_F(LoopFrameTest, AStaleRunStopsNothing) {
  const auto old_run = current_run(LoopKind::price);
  const auto new_run = current_run(LoopKind::price);
  ASSERT_NE(old_run, new_run);
  EXPECT_FALSE(form.loops.go_on(LoopKind::price, old_run));
  EXPECT_FALSE(form.loops.pass(LoopKind::price, old_run, "label", [] { return false; }));
  EXPECT_TRUE(Tick::xianjia_kaiguan);
  EXPECT_EQ(form.ui.shuaxinxianjia.text(), "现价中...");
  EXPECT_EQ(form.ui.fangxiang_txt.text(), "S");

  Tick::xianjia_kaiguan = false;  // stopped by the user while its pass ran
  form.ui.shuaxinxianjia.setText("刷新现价");
  EXPECT_FALSE(form.loops.pass(LoopKind::price, new_run, "label", [] { return false; }));
  EXPECT_EQ(form.ui.fangxiang_txt.text(), "S");
}

TEST_F(LoopFrameTest, TheSameLineAtMostOncePerTenSeconds) {
  const auto run = current_run(LoopKind::fills);
  const auto fail = [&](const char* what) {
    form.loops.pass(LoopKind::fills, run, "query_zhongjie.query_order_vizezaz",
                    [what]() -> bool { throw std::runtime_error(what); });
  };
  fail("a");
  fail("a");
  fail("b");
  form.platform.clock().sleep(9.0);
  fail("a");
  form.platform.clock().sleep(1.5);
  fail("a");
  EXPECT_EQ(log(), (std::vector<std::string>{"query_zhongjie.query_order_vizezaz,a",
                                             "query_zhongjie.query_order_vizezaz,b",
                                             "query_zhongjie.query_order_vizezaz,a"}));
}

// Inside a scope of limited lines a repeated reading or wait is written once per 10 s, but a
// line that records what was done to an order is written each time: the log is the record of
// the orders.
TEST_F(LoopFrameTest, OrderLinesAreNeverHeldBackAsRepeats) {
  const std::string cancel =
      "查询订单中...   窗口1 递交 100股 价格 9.94 方向 B  超时5.0秒 未成交撤单";
  const std::string wait = "chedan_data1.sellbuy_chaoshi_t,窗口1 600000撤单后委托还在,继续跟踪";
  {
    const form::LimitedLines limited;
    for (int i = 0; i < 3; ++i) {
      form.record(cancel);
      form.log(wait);
      form.platform.clock().sleep(3.0);
    }
  }
  form.log(wait);
  EXPECT_EQ(log(), (std::vector<std::string>{cancel, wait, cancel, cancel, wait}));
}

// A loop's refusals, waits and failed readings are written wherever in the loop they come from,
// with no scope of their own: a loop thread's every line is under the limit, its order lines
// excepted.
TEST_F(LoopFrameTest, EveryLineOfALoopIsUnderTheLimitButItsOrderLines) {
  const std::string refusal = "trade2.unfristbi,窗口1 超出设定的空数量";
  const std::string entered = "买递交状态...   窗口1 递交 100股 价格 9.94 方向 B  递交成功";
  form.loops.start(LoopKind::trading, [&](std::uint64_t) {
    for (int i = 0; i < 3; ++i) {
      form.log(refusal);
      form.record(entered);
      form.platform.clock().sleep(3.0);
    }
  });
  form.loops.join(LoopKind::trading);
  EXPECT_EQ(log(), (std::vector<std::string>{refusal, entered, entered, entered}));
}

// An emptied log shows nothing of what was held back: the next repeat is written at once, so a
// refusal that goes on after a start of 自动交易 (which empties the log) is seen at once.
TEST_F(LoopFrameTest, ALineHeldBackIsWrittenAgainOnceTheLogIsEmptied) {
  const std::string refusal = "trade1.jiagepanduan,窗口1 基价,现价,数量,买一,卖一不能为0";
  const form::LimitedLines limited;
  form.log(refusal);
  form.log(refusal);
  form.ui.messbox.clear();
  form.log(refusal);
  form.log(refusal);
  EXPECT_EQ(log(), (std::vector<std::string>{refusal}));
}

TEST_F(LoopFrameTest, WhatEscapesALoopBodyIsAFailedPassNotTheEndOfTheProgram) {
  form.loops.start(LoopKind::price, [](std::uint64_t) { throw std::runtime_error("escaped"); });
  form.loops.join(LoopKind::price);
  EXPECT_EQ(log(), (std::vector<std::string>{"price,escaped"}));
  EXPECT_FALSE(Tick::xianjia_kaiguan);
  EXPECT_EQ(form.ui.shuaxinxianjia.text(), "刷新现价");
}

}  // namespace
