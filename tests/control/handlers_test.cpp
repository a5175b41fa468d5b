/*
 * Drives the window's controls the way a user or the program would and reads back the texts, the
 * selected code and market, the lot list and the loop flags. Each test builds a controller on the
 * simulated desktop through the fixture, which first resets the static state in form::Tick that
 * the controller and its loops share. The handler thread is not started here, so a click or a
 * changed index has taken its full effect by the next statement. Loops do run on threads of their
 * own, so a test joins or closes them before it checks that they have ended.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "control_fixture.h"

namespace {

using control_test::Started;

// The last three fields are the state expected after the entry is chosen, which may still hold
// parts of an earlier entry.
struct Entry {
  const char* text;
  const char* window;
  const char* code;
  const char* name;
};

TEST(SelectionHandlers, WindowCodeEntryIsSplitAtEveryUnderscore) {
  Started s;
  auto& f = *s.form;
  // The order matters, as the cases share one form: the third has no name and keeps "AB" from the
  // second, and the last has no underscore and keeps all three values of the third.
  const Entry cases[] = {
      {"3_600000_ABC", "3", "600000", "ABC"},
      {"3_600001_AB_C", "3", "600001", "AB"},
      {"4_600002", "4", "600002", "AB"},  // no name: the previous one stays
      {"nounderscore", "4", "600002", "AB"},
  };
  for (const auto& c : cases) {
    f.ui.chuangkou_combox.clear();
    // Filling the emptied combo selects its first item, which sets off the handler. The three
    // fillers are never selected; they bring the count to four, hence the indices 0 to 3 below.
    f.ui.chuangkou_combox.addItems({c.text, "x_y", "x_z", "x_w"});
    EXPECT_EQ(form::Tick::chuangkou.get(), c.window) << c.text;
    EXPECT_EQ(f.code.get(), c.code) << c.text;
    EXPECT_EQ(f.codename.get(), c.name) << c.text;
    EXPECT_EQ(f.codecount.get(), (std::vector<int>{0, 1, 2, 3})) << c.text;
  }
}

// A grid pass begun for one code or market must not publish once another is chosen.
TEST(SelectionHandlers, ChoosingACodeOrMarketMovesTheGridGeneration) {
  // Only growth is checked, not a step of one: choosing a market also selects a code from its
  // list.
  Started s;
  auto& f = *s.form;
  const std::uint64_t before = f.grid_generation;
  f.ui.chuangkou_combox.clear();
  f.ui.chuangkou_combox.addItems({"3_600001_B", "x_y"});
  EXPECT_EQ(f.code.get(), "600001");
  const std::uint64_t after_code = f.grid_generation;
  EXPECT_GT(after_code, before);
  f.ui.quanshang_combox.setCurrentIndex(1);
  EXPECT_EQ(f.quanshang.get(), "港股");
  EXPECT_GT(f.grid_generation, after_code);
}

TEST(SelectionHandlers, CodeTableShowsExactlyTheNewMarketsList) {
  // The build is put off so that the code lists are in the folder before the controller first
  // reads them.
  Started s(true, false);
  s.folder.write("data/A股/code/codelist.txt", "1_600000_A\n2_600001_B\n3_600002_C\n");
  s.folder.write("data/港股/code/codelist.txt", "1_00700_T\n");
  std::string many;
  for (int i = 1; i <= 14; ++i) many += std::to_string(i) + "_AAPL" + std::to_string(i) + "_X\n";
  s.folder.write("data/美股/code/codelist.txt", many);
  s.start();
  auto& f = *s.form;
  const int rows = f.ui.code_tb.rowCount();

  f.ui.quanshang_combox.setCurrentIndex(1);
  EXPECT_EQ(f.ui.code_tb.item(0, 0), "1_00700_T");
  // The cell may be absent or hold an empty text; both count as cleared.
  EXPECT_EQ(f.ui.code_tb.item(1, 0).value_or(""), "");  // no stale A-share entry below
  EXPECT_EQ(f.code.get(), "00700");
  EXPECT_EQ(f.quanshang.get(), "港股");

  f.ui.quanshang_combox.setCurrentIndex(2);
  // The longer list needs 14 rows, but a table that began with more keeps them.
  EXPECT_EQ(f.ui.code_tb.rowCount(), std::max(rows, 14));
  EXPECT_EQ(f.ui.code_tb.item(13, 0), "14_AAPL14_X");
  EXPECT_EQ(f.ui.chuangkou_combox.count(), 14);
}

TEST(SelectionHandlers, AMarketWithoutCodeListSelectsNoCode) {
  Started s(true, false);
  s.folder.write("data/A股/code/codelist.txt", "1_600000_A\n");
  // With the market's folder gone the selection falls back to "0" for window and code, not to the
  // A-share entry chosen at the start.
  std::filesystem::remove_all(s.folder / "data/港股");
  s.start();
  s.form->ui.quanshang_combox.setCurrentIndex(1);
  EXPECT_EQ(s.form->ui.chuangkou_combox.count(), 0);
  EXPECT_EQ(form::Tick::chuangkou.get(), "0");
  EXPECT_EQ(s.form->code.get(), "0");
}

TEST(SelectionHandlers, GapModeWritesGapPricesOrPercentages) {
  Started s;
  auto& ui = s.form->ui;
  ui.ask1.setText("10.00");
  ui.bid1.setText("9.80");
  ui.gaokai_combox.setCurrentIndex(1);
  // The prices fit a gap of 2.4 percent, up from the ask and down from the bid: 10.00 * 1.024 =
  // 10.24 and 9.80 * 0.976 = 9.5648, shown as 9.56.
  EXPECT_EQ(ui.gaokai_juli_txt.text(), "10.24");
  EXPECT_EQ(ui.dikai_juli_txt.text(), "9.56");
  ui.gaokai_combox.setCurrentIndex(0);
  EXPECT_EQ(ui.gaokai_juli_txt.text(), "2.38");
  EXPECT_EQ(ui.dikai_juli_txt.text(), "-2.38");
  // A new ask counts at the next switch to price mode: 12.5 * 1.024 = 12.8, shown without a
  // trailing zero.
  ui.ask1.setText("12.5");
  ui.gaokai_combox.setCurrentIndex(1);
  EXPECT_EQ(ui.gaokai_juli_txt.text(), "12.8");
}

TEST(SelectionHandlers, GapPricesBeforeTheFirstQuoteEndTheHandlerWithOneLine) {
  Started s;
  auto& ui = s.form->ui;
  ui.ask1.setText("");
  ui.gaokai_juli_txt.setText("2.38");
  // Drops the lines written during the start, so that the count below is the handler's alone.
  ui.messbox.clear();
  ui.gaokai_combox.setCurrentIndex(1);
  EXPECT_EQ(ui.gaokai_juli_txt.text(), "2.38");
  ASSERT_EQ(ui.messbox.lines().size(), 1u);
  EXPECT_EQ(ui.messbox.lines()[0].rfind("gaokai_combox_Changed,", 0), 0u);
}

TEST(SelectionHandlers, StrategyChoiceEnablesTheLotFieldsOnlyForTimeSharing) {
  Started s;
  auto& ui = s.form->ui;
  ui.celue_combox.setCurrentIndex(2);
  EXPECT_FALSE(ui.buyge_chouma.isEnabled());
  EXPECT_EQ(s.form->celue.get(), "买123_123卖,固定距离");
  ui.celue_combox.setCurrentIndex(0);
  EXPECT_TRUE(ui.sellge_chouma.isEnabled());
}

TEST(SelectionHandlers, EveryComboChangeStopsTheLoops) {
  Started s;
  auto& ui = s.form->ui;
  for (auto* combo :
       {&ui.quanshang_combox, &ui.xitong_combox, &ui.celue_combox, &ui.gaokai_combox}) {
    // Texts and flags are set by hand and no loop thread runs: what is tested is that the handler
    // resets both.
    ui.shuaxinxianjia.setText("现价中...");
    ui.autotrade_btn.setText("自动中...");
    form::Tick::xianjia_kaiguan = true;
    form::Tick::zidongjiaoyi = true;
    // Flips between 0 and 1 so that the index really changes, whatever the start selected.
    combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
    EXPECT_EQ(ui.shuaxinxianjia.text(), "刷新现价") << combo->objectName();
    EXPECT_EQ(ui.autotrade_btn.text(), "自动交易") << combo->objectName();
    EXPECT_FALSE(form::Tick::xianjia_kaiguan) << combo->objectName();
    EXPECT_FALSE(form::Tick::zidongjiaoyi) << combo->objectName();
  }
}

TEST(CheckAndButtonHandlers, ActOnlyOnAUsersClick) {
  Started s;
  auto& ui = s.form->ui;
  ui.nowprice_txt.setText("10.5");
  ui.zidin_.setChecked(true);  // restored by the program: nothing copied
  EXPECT_NE(ui.qianjia.text(), "10.5");
  // Unticked again so that the click below ticks the box.
  ui.zidin_.setChecked(false);
  ui.zidin_.click();
  EXPECT_EQ(ui.qianjia.text(), "10.5");

  form::Tick::xianjia_kaiguan = true;
  ui.gaokai_cb.setChecked(true);
  ui.gaokai_cb.click();  // unticks: stops nothing
  EXPECT_TRUE(form::Tick::xianjia_kaiguan);
  ui.gaokai_cb.click();  // ticks: stops all
  EXPECT_FALSE(form::Tick::xianjia_kaiguan);

  ui.wangge_shezhi_btn.click();
  EXPECT_EQ(ui.wangge_shezhi_btn.text(), "设置完成");
  EXPECT_EQ(ui.window.rect().height, 540);
  ui.wangge_shezhi_btn.click();
  EXPECT_EQ(ui.wangge_shezhi_btn.text(), "网格设置");
  EXPECT_EQ(ui.window.rect(), (form::WindowGeometry::Rect{1000, 26, 608, 417}));
}

TEST(LotList, IsBuiltFromTheLotTextsAndResetsTheGridPosition) {
  Started s;
  auto& f = *s.form;
  f.ui.chouma.setText("100,200,300");
  f.ui.choumafangda.setText("2");
  f.ui.sellge1.setText("5");
  f.choumalen_init();
  // Each lot times the factor 2. Both grid positions become the list's length, 3, which replaces
  // the 5 typed above.
  EXPECT_EQ(f.fangda_chouma.get(), (std::vector<long long>{200, 400, 600}));
  EXPECT_EQ(f.ui.sellge1.text(), "3");
  EXPECT_EQ(f.ui.buyge1.text(), "3");

  f.ui.chouma.setText("100, 200");
  f.choumalen_init();
  EXPECT_EQ(f.fangda_chouma.get(), (std::vector<long long>{200, 400}));

  f.ui.messbox.clear();
  f.ui.choumafangda.setText("1.5");
  // A fractional factor takes two calls: this one only writes the message, sets the factor to "1"
  // and leaves the list empty; the next builds 100 and 200 with it.
  f.choumalen_init();
  EXPECT_EQ(f.ui.choumafangda.text(), "1");
  EXPECT_EQ(f.ui.messbox.lines(), (std::vector<std::string>{"筹码放大不支持小数点"}));
  EXPECT_EQ(f.choumalen(), 0);
  EXPECT_EQ(f.ui.buyge1.text(), "0");
  f.choumalen_init();
  EXPECT_EQ(f.fangda_chouma.get(), (std::vector<long long>{100, 200}));
}

// A piece that does not read, or a lot and factor whose product leaves the range of a whole
// number (it would wrap into a lot of the wrong size or sign), change nothing.
TEST(LotList, ABadPieceOrAProductOutOfRangeChangesNothing) {
  Started s;
  auto& f = *s.form;
  f.ui.chouma.setText("100,200");
  f.ui.choumafangda.setText("1");
  f.choumalen_init();
  // The first four have a piece that is no number. In the others a product leaves the range: 2 *
  // 4611686018427387904 is 2^63, one past the largest value, although 1 times that factor still
  // fits, so a good first lot must not be stored alone.
  const struct {
    const char* lots;
    const char* factor;
  } cases[] = {
      {"100,,200", "1"},
      {"100,", "1"},
      {"abc", "1"},
      {"", "1"},
      {"100,200", "-9223372036854775808"},
      {"99999999999", "99999999999"},
      {"1,2", "4611686018427387904"},
      {"-1", "-9223372036854775808"},
  };
  for (const auto& c : cases) {
    f.ui.chouma.setText(c.lots);
    f.ui.choumafangda.setText(c.factor);
    EXPECT_THROW(f.choumalen_init(), base::ValueError) << c.lots << " * " << c.factor;
    EXPECT_EQ(f.fangda_chouma.get(), (std::vector<long long>{100, 200})) << c.lots;
    EXPECT_EQ(f.ui.sellge1.text(), "2") << c.lots;
  }

  // The products at the ends of the range still make a list.
  f.ui.chouma.setText("1,-1");
  // One step inside the lower end, so that its negation, 2^63 - 1, fits as well.
  f.ui.choumafangda.setText("-9223372036854775807");
  f.choumalen_init();
  EXPECT_EQ(f.fangda_chouma.get(),
            (std::vector<long long>{-9223372036854775807LL, 9223372036854775807LL}));
}

TEST(Close, StopsEveryLoopAndWaitsForTheWorkers) {
  Started s;
  auto& f = *s.form;
  f.ui.querychengjiao_btn.setText("成交中...");
  form::Tick::querychengjiao_kaiguan = true;
  form::Tick::xianjia_kaiguan = true;
  std::atomic<bool> ended{false};
  // The loop ends only when its flag falls, so close() has to clear the flag before it waits; the
  // other way round it would wait for ever.
  f.loops.start(form::LoopKind::price, [&](std::uint64_t) {
    while (form::Tick::xianjia_kaiguan) f.platform.clock().sleep(0.03);
    ended = true;
  });
  f.close();
  // Set as the worker's last act, so it proves that close() waited and did not merely ask the loop
  // to stop.
  EXPECT_TRUE(ended);
  EXPECT_FALSE(form::Tick::querychengjiao_kaiguan);
  EXPECT_EQ(f.ui.querychengjiao_btn.text(), "查询成交");
}

}  // namespace

namespace {

// The fill watcher's button: a click starts it, the next stops it alone; closing while it runs
// waits for it.
TEST(FillWatcherButton, StartsAndStopsTheWatcherAlone) {
  Started s;
  auto& f = *s.form;
  // The price loop is only shown as running, by text and flag, to see that the watcher's button
  // leaves it alone.
  f.ui.shuaxinxianjia.setText("现价中...");
  form::Tick::xianjia_kaiguan = true;
  f.ui.querychengjiao_btn.click();
  EXPECT_EQ(f.ui.querychengjiao_btn.text(), "成交中...");
  EXPECT_TRUE(form::Tick::querychengjiao_kaiguan);
  EXPECT_TRUE(f.loops.running(form::LoopKind::fills));

  f.ui.querychengjiao_btn.click();
  EXPECT_EQ(f.ui.querychengjiao_btn.text(), "查询成交");
  EXPECT_FALSE(form::Tick::querychengjiao_kaiguan);
  EXPECT_TRUE(form::Tick::xianjia_kaiguan) << "the other loops go on";
  // A stopped watcher may still be finishing its pass, so it is joined before the check.
  f.loops.join(form::LoopKind::fills);
  EXPECT_FALSE(f.loops.running(form::LoopKind::fills));

  f.ui.querychengjiao_btn.click();
  f.close();
  EXPECT_FALSE(f.loops.running(form::LoopKind::fills));
  EXPECT_EQ(f.ui.querychengjiao_btn.text(), "查询成交");
  // The flag raised by hand above is static and outlives this form.
  form::Tick::reset();
}

}  // namespace
