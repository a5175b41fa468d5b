// A pass works for one market, window and code from its start to its end, and publishes its
// grid result whole, or not at all when the grid state moved under it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/grid_state.h"
#include "form/tick.h"
#include "gridmodel/loop_get_juli_chouma.h"
#include "quotes/pankou_zhongjie.h"
#include "quotes_fixture.h"

namespace {

using form::Tick;
using quotes_test::record;

// A user choosing another window and code, as the selection handler does it: the new texts
// first, then the grid generation.
void choose(form::Form& form, const std::string& market, const std::string& chuangkou,
            const std::string& code) {
  form.quanshang = market;
  Tick::chuangkou = chuangkou;
  form.code = code;
  ++form.grid_generation;
}

class PassSnapshot : public ::testing::Test {
 protected:
  PassSnapshot() { quotes_test::trade_600000(form); }

  std::vector<std::string> now_upjuli_shown() { return now_upjuli_.get(); }

  quotes_test::QuotesForm form;
  form::Ui& ui = form.ui;

 private:
  quotes_test::ShownTexts now_upjuli_{ui.now_upjuli};
};

// A quote service that answers two codes; while it answers the first query the user chooses
// 000001 in window 5, and the loop is stopped after the second.
class ChoiceDuringTheQuery : public platform::QuoteFeed {
 public:
  explicit ChoiceDuringTheQuery(form::Form& form) : form_(form) {}
  platform::QuoteAnswer query(const std::string& code) override {
    asked.push_back(code);
    if (asked.size() == 1) choose(form_, "A股", "5", "000001");
    if (asked.size() == 2) Tick::xianjia_kaiguan = false;
    if (code == "600000") return {"", record(10, 10.12, 10.12, 10.11)};
    if (code == "000001") return {"", record(10, 10.05, 10.05, 10.04)};
    return {};
  }
  std::vector<std::string> asked;

 private:
  form::Form& form_;
};

TEST_F(PassSnapshot, ChoiceDuringTheWebQuotePublishesNoPassOfTwoCodes) {
  ChoiceDuringTheQuery feed(form);
  form.use_feed(feed);
  Tick::xianjia_kaiguan = true;
  quotes::pankou_zhongjie().getpankou(form, 0, 0);

  EXPECT_EQ(feed.asked, (std::vector<std::string>{"600000", "000001"}));
  // The first pass showed the quote it asked for and then published nothing: its grid state
  // belongs to a code no longer chosen. The second pass is wholly the new code's.
  EXPECT_EQ(now_upjuli_shown(), std::vector<std::string>{"0.5"});
  const form::GridPassResult pass = form.grid_pass.get();
  EXPECT_EQ(pass.seq, 1u);
  EXPECT_EQ(pass.context.code, "000001");
  EXPECT_EQ(pass.context.chuangkou, "5");
  EXPECT_EQ(pass.ask1, 10.05);
  EXPECT_EQ(pass.now_upjuli, 0.5);
  EXPECT_TRUE(form.log().empty()) << form.log().front();
}

// An OCR engine through which the user chooses Hong Kong's 00700 in window 5 while the price
// of the US code is being read.
class ChoiceDuringTheReading : public platform::OcrEngine {
 public:
  ChoiceDuringTheReading(form::Form& form, platform::OcrEngine& reader)
      : form_(form), reader_(reader) {}
  platform::OcrReading read(const std::filesystem::path& image,
                            const std::string& config) override {
    choose(form_, "港股", "5", "00700");
    return reader_.read(image, config);
  }

 private:
  form::Form& form_;
  platform::OcrEngine& reader_;
};

TEST_F(PassSnapshot, ChoiceDuringTheScreenReadingKeepsThePassOnItsMarketAndCode) {
  quotes_test::ScriptedOcr reader;
  reader.answer("chuangkou3_AAPL_xianjia", "385.2");
  ChoiceDuringTheReading ocr(form, reader);
  form.use_ocr(ocr);
  const auto panel = quotes_test::screen_quotes(form, "美股", "AAPL");
  ui.jijia_txt.setText("380");

  const quotes::pankou_zhongjie zhongjie;
  const auto context = form::PassContext::read(form);
  ASSERT_TRUE(zhongjie.loop_paqu(form, context, form.clock().now(), panel));
  zhongjie.loop_get_juli_chouma(form, context);

  // A US price one cent either side, not the Hong Kong band of 00700 (385.0 / 385.4).
  EXPECT_EQ(ui.ask1.text(), "385.21");
  EXPECT_EQ(ui.bid1.text(), "385.19");
  EXPECT_TRUE(now_upjuli_shown().empty());
  EXPECT_EQ(form.grid_pass.get().seq, 0u);

  // The next pass is wholly the new choice's.
  reader.answer("chuangkou5_00700_xianjia", "385.2");
  form.use_ocr(reader);
  const auto next = form::PassContext::read(form);
  ASSERT_TRUE(zhongjie.loop_paqu(form, next, form.clock().now(), panel));
  zhongjie.loop_get_juli_chouma(form, next);
  EXPECT_EQ(ui.ask1.text(), "385.4");
  EXPECT_EQ(form.grid_pass.get().context.code, "00700");
  EXPECT_EQ(form.grid_pass.get().ask1, 385.4);
  EXPECT_TRUE(form.log().empty()) << form.log().front();
}

// A fill booking that lands while the grid pass computes (here in the pause of a grid position
// beyond the grid): the pass writes nothing, stores no list and publishes nothing.
TEST_F(PassSnapshot, BookingWhileTheGridPassComputesDropsThePass) {
  ui.sellge1.setText("6");
  ui.buyge1.setText("6");
  ui.ask1.setText("9.85");
  ui.bid1.setText("9.84");
  for (auto* field : {&ui.now_upjuli, &ui.buyge_chouma, &ui.fangxiang_txt}) {
    field->setText("before");
  }
  int bookings = 0;
  form.clock().on_sleep([&] {
    ++bookings;
    ++form.grid_generation;
  });

  EXPECT_EQ(gridmodel::loop_get_juli_chouma(form), std::nullopt);
  EXPECT_EQ(bookings, 1);
  EXPECT_EQ(ui.now_upjuli.text(), "before");
  EXPECT_EQ(ui.buyge_chouma.text(), "before");
  EXPECT_EQ(ui.fangxiang_txt.text(), "before");
  EXPECT_EQ(form.grid_pass.get().seq, 0u);
  EXPECT_EQ(form.log(), std::vector<std::string>{"chouma_zhongjie.dange_chouma,窗口3 索引超出"});

  // With the grid state left alone the next pass goes through.
  form.clock().on_sleep(nullptr);
  EXPECT_EQ(gridmodel::loop_get_juli_chouma(form), "B");
  EXPECT_EQ(ui.buyge_chouma.text(), "0");
  EXPECT_EQ(form.grid_pass.get().seq, 1u);
}

TEST_F(PassSnapshot, WriteIfCurrentRunsOnlyForTheNotedGeneration) {
  const std::uint64_t noted = form.grid_generation;
  int writes = 0;
  EXPECT_TRUE(form::write_if_current(form, noted, [&] { ++writes; }));
  ++form.grid_generation;
  EXPECT_FALSE(form::write_if_current(form, noted, [&] { ++writes; }));
  EXPECT_EQ(writes, 1);
}

}  // namespace
