// The best ask and bid read from the rectangle typed in the window and its shifted copy, on a
// scripted OCR engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "form/tick.h"
#include "quotes/pankou_data2.h"
#include "quotes_fixture.h"

namespace {

using form::Tick;
using Texts = std::vector<std::string>;

class AskBidPanel : public ::testing::Test {
 protected:
  // The rectangle runs from (10, 10) to (60, 30) and the offset is 30 downwards, so the copy
  // starts at y 40, clear of the first.
  AskBidPanel() {
    form.use_ocr(ocr);
    panel = form.sim().start_huasheng(1, "港股")->handles().trades.at(0);
    for (auto [field, text] : {std::pair{&ui.x1, "10"},
                               {&ui.y1, "10"},
                               {&ui.x2, "60"},
                               {&ui.y2, "30"},
                               {&ui.x_pianyi, "0"},
                               {&ui.y_pianyi, "30"}}) {
      field->setText(text);
    }
  }

  // Scripts both pictures by name, then runs one reading. A later call for the same code replaces
  // its answers, and an empty text acts as a picture in which nothing was read.
  void read(const std::string& code, const char* ask, const char* bid) {
    form.code = code;
    ocr.answer(code + "_s1", ask);
    ocr.answer(code + "_b1", bid);
    quotes::pankou_data2().pankou_s1b12(form, panel);
  }

  Texts shown() const { return {ui.ask1.text(), ui.bid1.text(), ui.nowprice_txt.text()}; }

  quotes_test::QuotesForm form;
  form::Ui& ui = form.ui;
  quotes_test::ScriptedOcr ocr;
  platform::Handle panel = 0;
};

TEST_F(AskBidPanel, TwoDecimalCodesAreCutNotRounded) {
  ui.duoyifen_txt.setText("0.01");
  read("600000", "12.345", "12.3");
  // 12.345 is cut to 12.34, and the price is the middle, (12.34 + 12.3) / 2 = 12.32. The typed
  // 0.01 moves each side inward: 12.34 - 0.01 and 12.3 + 0.01.
  EXPECT_EQ(shown(), (Texts{"12.34", "12.3", "12.32"}));
  EXPECT_EQ(Tick::ask1, 12.34);
  EXPECT_EQ(Tick::duoyifen_s1, 12.33);
  EXPECT_EQ(Tick::duoyifen_b1, 12.31);
  read("600000", "12.35", "12.34");
  EXPECT_EQ(ui.nowprice_txt.text(), "12.34");  // 12.344999... halved
  EXPECT_TRUE(form.log().empty());
}

TEST_F(AskBidPanel, ThreeDecimalCodesKeepTheirDigits) {
  ui.duoyifen_txt.setText("0.001");
  read("510300", "12.345", "12.343");
  EXPECT_EQ(shown(), (Texts{"12.345", "12.343", "12.344"}));
  // One step of 0.001 inward from 12.345 and from 12.343 meets at 12.344.
  EXPECT_EQ(Tick::duoyifen_s1, 12.344);
  EXPECT_EQ(Tick::duoyifen_b1, 12.344);
  // A "5" code whose ask reads nothing takes the two-decimal path; its offsets keep 3.
  Tick::ask1 = 0.0;
  read("510300", "", "0.5005");
  EXPECT_EQ(shown(), (Texts{"0.0", "0.5", "0.25"}));
  EXPECT_EQ(Tick::duoyifen_b1, 0.501);
  read("1", "12.345", "12.3");  // a one-character "1" code: two decimals
  EXPECT_EQ(ui.ask1.text(), "12.34");
}

TEST_F(AskBidPanel, APairTooFarApartIsNotShown) {
  // Both pairs are 0.7 apart on paper. In doubles 0.8 - 0.1 comes to 0.7000000000000001 and is
  // refused, while the second pair falls just short and is shown.
  read("600000", "0.8", "0.1");
  EXPECT_EQ(shown(), (Texts{"", "", ""}));
  EXPECT_EQ(form.log(), Texts{"pankou_data2.pankou_s1b12,ask1与bid1查值过大ask1:0.8   "
                              "bid1:0.1,识别出的结果错误"});
  read("600000", "10.7", "10.0");  // 0.6999999999999993 apart
  EXPECT_EQ(shown(), (Texts{"10.7", "10.0", "10.35"}));
}

TEST_F(AskBidPanel, ARectangleFieldThatIsNoWholeNumberReadsNothing) {
  ui.x1.setText("1.5");
  try {
    read("600000", "10.5", "10.4");
    ADD_FAILURE() << "no error";
  } catch (const base::ValueError& e) {
    EXPECT_STREQ(e.what(), "x1:'1.5' 不是整数");
  }
  // The error must come before any of the three fields is written.
  EXPECT_EQ(shown(), (Texts{"", "", ""}));
}

}  // namespace
