// The HK and US price read by the real OCR engine off the simulated second client.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "form/tick.h"
#include "quotes/pankou_zhongjie.h"
#include "quotes_fixture.h"

namespace {

using form::Tick;

// This fixture makes no call to use_ocr, so the form keeps the simulated platform's own OCR
// engine. The expected prices therefore depend on the digits being recognised from a captured
// picture.
class RealOcr : public ::testing::Test {
 protected:
  // The client's first trade panel showing `code` at `price`.
  platform::Handle show(const std::string& quanshang, const std::string& code, double price) {
    const auto panel = form.sim().start_huasheng(1, quanshang)->handles().trades.at(0);
    // A path of one price has nowhere to move, so repeated readings by the loop meet the same
    // number.
    form.sim().market().set_path(code, {price});
    quotes_test::load_code(form.sim(), panel, code);
    Tick::chuangkou = "1";
    form.quanshang = quanshang;
    form.code = code;
    return panel;
  }

  quotes_test::QuotesForm form;
  form::Ui& ui = form.ui;
};

TEST_F(RealOcr, HongKongPriceGivesBestPricesByItsBand) {
  const auto panel = show("港股", "00700", 385.2);
  const auto quote = quotes::pankou_zhongjie().getpankou_yici(form, panel);
  EXPECT_EQ(quote.xianjia, 385.2);
  EXPECT_EQ(ui.ask1.text(), "385.4");
  EXPECT_EQ(ui.bid1.text(), "385.0");
  EXPECT_EQ(ui.nowprice_txt.text(), "385.2");
  // The streamed text is evaluated on failure alone, so front() is not reached while the log is
  // empty.
  EXPECT_TRUE(form.log().empty()) << form.log().front();
}

TEST_F(RealOcr, UsPriceAtTheRectangleOfTheHour) {
  const auto panel = show("美股", "AAPL", 189.37);
  // At 10:45 the US price is read from the lower rectangle and at 23:00 from the top one, as
  // XianjiaPoint lists.
  for (const auto& [hour, minute] : {std::pair{10, 45}, std::pair{23, 0}}) {
    form.clock().set_local_time(hour, minute);
    // Cleared so that the text left by the first hour cannot satisfy the second check.
    ui.nowprice_txt.setText("");
    EXPECT_EQ(quotes::pankou_zhongjie().getpankou_yici(form, panel).xianjia, 189.37) << hour;
    EXPECT_EQ(ui.nowprice_txt.text(), "189.37") << hour;
    EXPECT_EQ(ui.ask1.text(), "189.38") << hour;
  }
}

TEST_F(RealOcr, PriceLoopTradesOnTheScreenPrice) {
  const auto panel = show("港股", "00700", 385.2);
  quotes_test::typed_grid(form);
  ui.jijia_txt.setText("380");
  Tick::xianjia_kaiguan = true;
  form.loops.start(form::LoopKind::price, [&](std::uint64_t run) {
    quotes::pankou_zhongjie().getpankou(form, panel, run);
  });
  // Real time is used because the form's manual clock jumps at every pause and could not bound the
  // wait.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (ui.fangxiang_txt.text() != "S" && form.loops.running(form::LoopKind::price) &&
         std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Switched off before the join, so the test does not wait for a loop that is still asked to run.
  Tick::xianjia_kaiguan = false;
  form.loops.join(form::LoopKind::price);
  // 385.4 lies 1.42 % above the base price 380.
  EXPECT_EQ(ui.fangxiang_txt.text(), "S");
  EXPECT_EQ(ui.now_upjuli.text(), "1.42");
  for (const auto& l : form.log()) ADD_FAILURE() << l;
}

}  // namespace
