/*
 * Exercises the buttons that fill the base price box and the gap-open helpers, through text boxes
 * alone: a test sets input text, calls the handler with the form, then reads jijia_txt or qianjia
 * back. GoogleTest builds a new fixture per test, but inside a test box text carries over between
 * calls, and several later steps rely on that.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/errors.h"
#include "form/tick.h"
#include "manual/jijia_data1.h"
#include "manual/jijia_zhongjie.h"
#include "support/test_form.h"

namespace {

struct BasePriceButtons : ::testing::Test {
  testing_support::TestForm form;
  form::Ui& ui = form.ui;
  const manual::jijia_zhongjie jijia{};
};

struct Immediate {
  const char* quote;
  const char* juli;
  const char* jijia;
};

// The rows fit quote * (1 + |juli - 0.5| / 100), rounded to two decimals: 10 with -1.5 gives 10 *
// 1.02 = 10.2. The size of the sum counts, so +1.5 still raises the price, to 10.1. Spaces around
// a quote are accepted.
TEST_F(BasePriceButtons, ImmediateBuyPutsTheBidHalfAPointBeyondTheBuyLevel) {
  for (const Immediate& c : {Immediate{"10", "-1.5", "10.2"}, Immediate{"3.33", "-1.2", "3.39"},
                             Immediate{" 8.88 ", "-2", "9.1"}, Immediate{"10.00", "1.5", "10.1"},
                             Immediate{"0", "-1.5", "0.0"}}) {
    ui.bid1.setText(c.quote);
    ui.buyge_juli.setText(c.juli);
    jijia.mashangbuy(form);
    EXPECT_EQ(ui.jijia_txt.text(), c.jijia) << c.quote << " " << c.juli;
  }
}

TEST_F(BasePriceButtons, ImmediateSellPutsTheAskHalfAPointBeyondTheSellLevel) {
  for (const Immediate& c : {Immediate{"10", "1.5", "9.8"}, Immediate{"100", "2", "97.5"},
                             Immediate{"10.00", "-1.5", "10.1"}, Immediate{"0", "1.5", "0.0"}}) {
    ui.ask1.setText(c.quote);
    ui.sellge_juli.setText(c.juli);
    jijia.mashangsell(form);
    EXPECT_EQ(ui.jijia_txt.text(), c.jijia) << c.quote << " " << c.juli;
  }
}

// A quote that is no number ends the button before anything is written; the error names the
// field as the window does.
TEST_F(BasePriceButtons, AnUnreadableQuoteWritesNothing) {
  ui.jijia_txt.setText("12.5");
  ui.bid1.setText("");
  ui.buyge_juli.setText("-1.5");
  EXPECT_THROW(jijia.mashangbuy(form), base::ValueError);
  EXPECT_EQ(ui.jijia_txt.text(), "12.5");
}

TEST_F(BasePriceButtons, CopyButtonsCopyTheTextUnchanged) {
  ui.nowprice_txt.setText("12.340");
  ui.close.setText("");
  jijia.xianjia1(form);
  EXPECT_EQ(ui.jijia_txt.text(), "12.340");
  jijia.close1(form);
  EXPECT_EQ(ui.jijia_txt.text(), "");
  jijia.xianjia1__(form);
  EXPECT_EQ(ui.qianjia.text(), "12.340");
  jijia.close1__(form);
  EXPECT_EQ(ui.qianjia.text(), "");
}

TEST_F(BasePriceButtons, GapOpenHelpers) {
  ui.gaokai_juli_txt.setText("2.38");
  ui.dikai_juli_txt.setText("-2.38");
  form.code = "600000";
  const manual::jijia_data1 data;
  // The opening price sits 0.1 nearer zero than the typed distance, and an unknown direction
  // yields 0.0.
  EXPECT_DOUBLE_EQ(data.gaokai_jiage(form, "S"), 2.28);
  EXPECT_DOUBLE_EQ(data.gaokai_jiage(form, "B"), -2.28);
  EXPECT_DOUBLE_EQ(data.gaokai_jiage(form, "X"), 0.0);
  EXPECT_DOUBLE_EQ(data.gaokai_juli(form, "S"), 2.68);
  ui.bid1.setText("10");
  ui.buyge_juli.setText("-1.5");
  // For "B" the result is 0.0 and the base price is written instead, the same 10.2 that mashangbuy
  // gives.
  EXPECT_DOUBLE_EQ(data.gaokai_juli(form, "B"), 0.0);
  EXPECT_EQ(ui.jijia_txt.text(), "10.2");
  form.code = "510300";
  ui.gaokai_juli_txt.setText("10.25");
  EXPECT_DOUBLE_EQ(data.gaokai_jiage(form, "S"), 10.15);
  form.code = "";
  EXPECT_DOUBLE_EQ(data.gaokai_jiage(form, "S"), 10.15);
}

}  // namespace
