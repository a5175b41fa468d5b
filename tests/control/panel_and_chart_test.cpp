#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "form/tick.h"

namespace {

using control_test::Started;
using Lines = std::vector<std::string>;

// Two codes of the market "A股" and one of "港股".
struct TwoCodes {
  TwoCodes() : s(true, false) {
    s.folder.write("data/A股/code/codelist.txt", "1_600000_A\n2_600036_B\n");
    s.folder.write("data/港股/code/codelist.txt", "1_00700_T\n");
    s.start();
  }
  // What the position query and the price loop show for a stock.
  void show_a_stock() {
    for (auto* field :
         {&ui().jijia_txt, &ui().qianjia, &ui().nowprice_txt, &ui().close, &ui().ask1, &ui().bid1,
          &ui().junjia, &ui().now_upjuli, &ui().now_diejuli, &ui().sellge_juli, &ui().buyge_juli,
          &ui().sellge_chouma, &ui().buyge_chouma}) {
      field->setText("10.5");
    }
    ui().fangxiang_txt.setText("S");
    form::Tick::ask1 = 10.6;
    form::Tick::duoyifen_b1 = 10.4;
  }
  bool shows_nothing() {
    for (auto* field :
         {&ui().jijia_txt, &ui().qianjia, &ui().nowprice_txt, &ui().close, &ui().ask1, &ui().bid1,
          &ui().junjia, &ui().now_upjuli, &ui().now_diejuli, &ui().sellge_juli, &ui().buyge_juli,
          &ui().sellge_chouma, &ui().buyge_chouma}) {
      if (!field->text().empty()) return false;
    }
    return ui().fangxiang_txt.text() == "无" && form::Tick::ask1 == 0.0 &&
           form::Tick::duoyifen_b1 == 0.0;
  }
  form::Ui& ui() { return s.form->ui; }
  Started s;
};

TEST(StockChange, ANewCodeOrMarketForgetsWhatWasShownForThePreviousOne) {
  TwoCodes t;
  t.show_a_stock();
  t.ui().readcode_btn.click();  // the same code chosen again
  EXPECT_EQ(t.s.form->code.get(), "600000");
  EXPECT_EQ(t.ui().jijia_txt.text(), "10.5");
  EXPECT_EQ(t.ui().fangxiang_txt.text(), "S");

  t.ui().chuangkou_combox.setCurrentIndex(1);
  EXPECT_EQ(t.s.form->code.get(), "600036");
  EXPECT_TRUE(t.shows_nothing());

  t.show_a_stock();
  t.ui().quanshang_combox.setCurrentIndex(1);
  EXPECT_EQ(t.s.form->code.get(), "00700");
  EXPECT_TRUE(t.shows_nothing());
}

TEST(ChartClick, RebuildsTheLotListOnlyWhileNoLoopRuns) {
  Started s;
  auto& f = *s.form;
  f.ui.buyge1.setText("5");
  f.ui.sellge1.setText("5");
  form::Tick::xianjia_kaiguan = true;
  f.ui.showplot_btn.click();
  EXPECT_EQ(f.ui.buyge1.text(), "5");
  EXPECT_EQ(f.ui.sellge1.text(), "5");
  EXPECT_EQ(f.plt.frames_drawn(), 1);
  form::Tick::xianjia_kaiguan = false;
  f.ui.showplot_btn.click();
  EXPECT_EQ(f.ui.buyge1.text(), std::to_string(f.choumalen()));
  EXPECT_EQ(f.plt.frames_drawn(), 2);
  EXPECT_EQ(f.plt.shown().lines.size(), 5u);
}

// A click made while a frame waits to be drawn is ignored: the one figure never holds two.
TEST(ChartClick, AClickWhileAFrameIsPendingIsIgnored) {
  Started s;
  auto& f = *s.form;
  f.handlers.start();
  std::mutex mutex;
  std::condition_variable cv;
  bool go = false;
  f.handlers.post([&] {
    std::unique_lock lock(mutex);
    cv.wait(lock, [&] { return go; });
  });
  f.ui.showplot_btn.click();
  f.ui.showplot_btn.click();
  {
    std::lock_guard lock(mutex);
    go = true;
  }
  cv.notify_all();
  f.handlers.drain();
  EXPECT_EQ(f.plt.frames_drawn(), 1);
  const Lines lines = f.ui.messbox.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "anima_click,上一帧网格图还没有画完"), 1);
  f.ui.showplot_btn.click();  // the frame is done: the next click draws
  f.handlers.drain();
  EXPECT_EQ(f.plt.frames_drawn(), 2);
}

TEST(PanelButtons, AreWiredToTheirOperations) {
  Started s;
  auto& f = *s.form;
  auto& ui = f.ui;
  ui.nowprice_txt.setText("10");
  ui.baifenbi2.setText("5");
  ui.xianjia_btn2.click();  // the reference price recomputes the custom price
  EXPECT_EQ(ui.qianjia.text(), "10");
  EXPECT_EQ(ui.zidinjia.text(), "10.5");
  ui.baifenbi22.setText("10.5");
  EXPECT_EQ(ui.result22.text(), "5.0");
  ui.xianjia_btn.click();
  EXPECT_EQ(ui.jijia_txt.text(), "10");
  ui.zijian_btn3.click();
  EXPECT_EQ(ui.jijia_txt.text(), "9.99");
  ui.zizeng_btn2.click();
  EXPECT_EQ(ui.zidinjia.text(), "10.51");
  ui.shuliang.setText("300");
  ui.jianshao_num_btn.click();
  EXPECT_EQ(ui.shuliang.text(), "200");
  ui.bid1.setText("10");
  ui.buyge_juli.setText("-1.5");
  ui.mashangbuy_btn.click();
  EXPECT_EQ(ui.jijia_txt.text(), "10.2");
  ui.close.setText("9.5");
  ui.close_btn2.click();
  EXPECT_EQ(ui.zidinjia.text(), "9.97");  // 9.975 is stored just below

  // No list window found yet: the recent-fill pass says so on its own thread.
  ui.shangyibi_btn.click();
  f.join_shangyibi();
  EXPECT_EQ(ui.messbox.lines().back(), "jijia_data1.shangyibi2:窗口1委托框句柄为空");
}

// The handler's line names the field in the window's words and the text as it stands.
TEST(PanelButtons, AFieldThatIsNoNumberIsNamedInTheLogLine) {
  Started s;
  auto& ui = s.form->ui;
  ui.up_p.setText("abc");
  ui.shuaxinxianjia.click();
  EXPECT_EQ(ui.messbox.lines().back(), "shuaxinxianjia,卖p:'abc' 不是数字");
  ui.shuliang.setText("1.5");
  ui.zengjia_num_btn.click();
  EXPECT_EQ(ui.messbox.lines().back(), "jisuan_zhongjie.zengjia_num,数量:'1.5' 不是整数");
}

}  // namespace
