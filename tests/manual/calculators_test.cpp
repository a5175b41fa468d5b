/*
 * Checks the price calculators as box-change handlers and step buttons: each reads its inputs from
 * the form's text boxes and writes its result back as text. The security code sets the decimals
 * and the step size, so tests that depend on it set form.code first. When a handler computes
 * nothing, the old text stays in the result box, which is why the order of rows and leftover
 * values matter in several tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "form/tick.h"
#include "manual/jisuan_zhongjie.h"
#include "support/test_form.h"

namespace {

struct Calculators : ::testing::Test {
  testing_support::TestForm form;
  form::Ui& ui = form.ui;
  const manual::jisuan_zhongjie jisuan{};
};

struct PercentCase {
  const char* code;
  const char* qianjia;
  const char* baifenbi2;
  const char* zidinjia;
};

// The result is qianjia * (1 + baifenbi2 / 100), with two decimals for 600000 and three for
// 510300: 3.456 plus 1% is 3.49056, shown as 3.49 or 3.491. Nothing is clamped, so -150 gives
// -5.0. The 10.5 plus 3% row is 10.815 on paper but must read 10.81, so rounding decimal halves
// upward would fail it.
TEST_F(Calculators, PercentageToPrice) {
  for (const PercentCase& c :
       {PercentCase{"600000", "10", "5", "10.5"}, PercentCase{"600000", "10", "-5", "9.5"},
        PercentCase{"600000", "10", "-150", "-5.0"}, PercentCase{"510300", "3.456", "1", "3.491"},
        PercentCase{"600000", "3.456", "1", "3.49"}, PercentCase{"600000", "10.5", "3", "10.81"},
        PercentCase{"600000", "0", "3", "0.0"}}) {
    form.code = c.code;
    // Reset per row so that a call that writes nothing can't pass on the previous row's result.
    ui.zidinjia.setText("unchanged");
    ui.qianjia.setText(c.qianjia);
    ui.baifenbi2.setText(c.baifenbi2);
    jisuan.baifenbi2_Changed(form);
    EXPECT_EQ(ui.zidinjia.text(), c.zidinjia) << c.qianjia << " " << c.baifenbi2;
  }
}

// What a user types one character at a time, and inputs that compute nothing.
TEST_F(Calculators, PercentageToPriceWhileTyping) {
  form.code = "600000";
  ui.qianjia.setText("10");
  struct Step {
    const char* typed;
    const char* zidinjia;
  };
  ui.zidinjia.setText("start");
  // Each step builds on the last: a lone minus sign or an empty box leaves the price alone, and
  // "-1." already counts as -1.
  for (const Step& s : {Step{"-", "start"}, Step{"-1", "9.9"}, Step{"-1.", "9.9"},
                        Step{"-1.5", "9.85"}, Step{"", "9.85"}}) {
    ui.baifenbi2.setText(s.typed);
    jisuan.baifenbi2_Changed(form);
    EXPECT_EQ(ui.zidinjia.text(), s.zidinjia) << s.typed;
  }
  // The percentage box is still empty here, so the new qianjia must not trigger a calculation.
  ui.qianjia.setText("20");
  jisuan.baifenbi2_Changed(form);
  EXPECT_EQ(ui.zidinjia.text(), "9.85");
  ui.baifenbi2.setText("1x");
  EXPECT_THROW(jisuan.baifenbi2_Changed(form), base::ValueError);
  EXPECT_EQ(ui.zidinjia.text(), "9.85");
}

struct ChangeCase {
  const char* qianjia;
  const char* target;
  const char* result22;
};

// The change is (target - qianjia) / qianjia * 100 to two decimals: from 3 to 3.1 is 3.33. The
// result box isn't cleared between rows, so the last two rows expect the 0.0 written by the "9."
// row; moving them would change what they must expect.
TEST_F(Calculators, PriceToPercentage) {
  form::Tick::chuangkou = "3";
  for (const ChangeCase& c :
       {ChangeCase{"10", "10.5", "5.0"}, ChangeCase{"3", "3.1", "3.33"},
        ChangeCase{"10", "9.87654", "-1.23"}, ChangeCase{"9", "9.", "0.0"},
        ChangeCase{"9", "9", "0.0"},  // one character computes nothing: the last result stays
        ChangeCase{"", "12", "0.0"}}) {
    ui.qianjia.setText(c.qianjia);
    ui.baifenbi22.setText(c.target);
    jisuan.baifenbi22_Changed(form);
    EXPECT_EQ(ui.result22.text(), c.result22) << c.qianjia << " " << c.target;
  }
  // An empty qianjia is skipped silently; only a zero one reports the division.
  EXPECT_TRUE(ui.messbox.lines().empty());
  ui.qianjia.setText("0");
  ui.baifenbi22.setText("12");
  // Cleared so that the 0.0 below must come from this call.
  ui.result22.setText("");
  jisuan.baifenbi22_Changed(form);
  EXPECT_EQ(ui.result22.text(), "0.0");
  EXPECT_EQ(ui.messbox.lines(),
            std::vector<std::string>{"jisuan_data.houjia_jian_yanjia,窗口3 除数不能为0"});
}

struct StepCase {
  const char* code;
  const char* jijia;
  const char* price;
  const char* direction;
  const char* stepped;
};

// "S" adds a step and "B" subtracts one. For 600000 the step follows jijia, not the price being
// stepped, and upper bounds are inclusive: base 30 steps by 0.01, 30.01 by 0.02, 400 by 0.06,
// 400.01 by 0.1. With base 40, 0.01 therefore drops to -0.01, as there is no floor. 510300 steps
// by 0.001 whatever the base box holds, even text that is no number.
TEST_F(Calculators, CustomPriceStepsByTheBasePricesTier) {
  for (const StepCase& c : {StepCase{"600000", "30", "30", "S", "30.01"},
                            StepCase{"600000", "30.01", "30.01", "S", "30.03"},
                            StepCase{"600000", "29.99", "30.5", "S", "30.51"},
                            StepCase{"600000", "400", "401", "S", "401.06"},
                            StepCase{"600000", "400.01", "401", "S", "401.1"},
                            StepCase{"600000", "250", "250", "B", "249.94"},
                            StepCase{"600000", "120", "100", "B", "99.97"},
                            StepCase{"600000", "0.01", "0.01", "B", "0.0"},
                            StepCase{"600000", "40", "0.01", "B", "-0.01"},
                            StepCase{"510300", "", "3.456", "B", "3.455"},
                            StepCase{"510300", "abc", "3.456", "S", "3.457"}}) {
    form.code = c.code;
    ui.jijia_txt.setText(c.jijia);
    ui.zidinjia.setText(c.price);
    jisuan.zizeng_zidinjia(form, c.direction);
    EXPECT_EQ(ui.zidinjia.text(), c.stepped) << c.jijia << " " << c.price << " " << c.direction;
  }
}

TEST_F(Calculators, BasePriceStepsItself) {
  form.code = "600000";
  ui.jijia_txt.setText("10");
  jisuan.zizeng_jijia(form, "B");
  EXPECT_EQ(ui.jijia_txt.text(), "9.99");
  jisuan.zizeng_jijia(form, "S");
  EXPECT_EQ(ui.jijia_txt.text(), "10.0");
  // An empty base price is left alone when stepping itself, and it stays empty for the custom
  // price check below.
  ui.jijia_txt.setText("");
  jisuan.zizeng_jijia(form, "S");
  EXPECT_EQ(ui.jijia_txt.text(), "");
  // Without a base price there is no tier to step a custom price by.
  ui.zidinjia.setText("10");
  EXPECT_THROW(jisuan.zizeng_zidinjia(form, "S"), base::ValueError);
  EXPECT_EQ(ui.zidinjia.text(), "10");
}

// A step down is taken only if at least 100 remains, so 150 stays while 200 becomes 100. Steps up
// have no such limit: -500 becomes -400. An empty box stays empty either way.
TEST_F(Calculators, QuantityStepsOf100NeverBelow100) {
  struct Case {
    const char* before;
    bool up;
    const char* after;
  };
  for (const Case& c : {Case{"100", false, "100"}, Case{"150", false, "150"},
                        Case{"250", false, "150"}, Case{"200", false, "100"}, Case{"", true, ""},
                        Case{"", false, ""}, Case{"0", true, "100"}, Case{"-500", true, "-400"}}) {
    ui.shuliang.setText(c.before);
    c.up ? jisuan.zengjia_num(form) : jisuan.jianshao_num(form);
    EXPECT_EQ(ui.shuliang.text(), c.after) << c.before << (c.up ? " up" : " down");
  }
  // Quantities must be whole numbers; the error comes before the box is written.
  ui.shuliang.setText("12.5");
  EXPECT_THROW(jisuan.zengjia_num(form), base::ValueError);
  EXPECT_EQ(ui.shuliang.text(), "12.5");
}

}  // namespace
