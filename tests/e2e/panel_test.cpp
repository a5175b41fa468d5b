// The chart, the base-price and calculator buttons and the recent-fill price as a user meets
// them on the simulated desktop: the A-share client with 600000 at 10.0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/driver_test.h"
#include "e2e/script_runner.h"

namespace {

using e2e::lines;

const std::string kFirstQuery =
    "sim vizezaz 3 2560_1440\nmarket path 600000 10.0\nclick fristquery\n";

bool has_line(const std::string& out, const std::string& line) {
  const auto all = lines(out);
  return std::find(all.begin(), all.end(), line) != all.end();
}

class Panel : public e2e::DriverTest {
 protected:
  std::string run(const std::string& script) const { return DriverTest::run(kFirstQuery + script); }
};

// The default grid of six lots of 100, after one grid pass at the first query's price.
TEST_F(Panel, TheChartOfTheDefaultGridMarksBothLevels) {
  const std::string out = run("call gridpass\nclick showplot_btn\nchart shown\nchart current\n");
  EXPECT_TRUE(has_line(out, "frames 1")) << out;
  EXPECT_TRUE(has_line(out, "mark S r at 100.0 0.4")) << out;
  EXPECT_TRUE(has_line(out, "mark B g at 100.0 -0.59")) << out;
  EXPECT_TRUE(has_line(out, "legend upper left")) << out;
  EXPECT_TRUE(has_line(out, "xticks 100 100 100 100 100 100")) << out;
  // The figure itself is empty again after the frame.
  EXPECT_TRUE(has_line(out, "title  (10)")) << out;
}

TEST_F(Panel, TheChartsSeriesAndItsFrameFunction) {
  const std::string out =
      run("call gridpass\ncall loadplot_click\ncall loop_update 4\nchart current\n");
  EXPECT_TRUE(has_line(out, "x 100 200 300 400 500 600")) << out;
  EXPECT_TRUE(
      has_line(out, "ykedu 0.59 0.51 0.48 0.43 0.4 0.4 0 -0.59 -0.59 -0.53 -0.48 -0.47 -0.63"))
      << out;
  EXPECT_TRUE(has_line(out, "frames: 4")) << out;
  EXPECT_TRUE(
      has_line(out, "title y=距离 x=筹码 Zolvane自动低吸高抛,网格交易系统 免费下载使用 (10)"))
      << out;
}

TEST_F(Panel, TheRecentFillsPriceBecomesTheBasePrice) {
  const std::string out =
      run("sim cash vizezaz 100000\n"
          "sim order vizezaz 600000 B 9.95 300\nsim fill vizezaz now\n"
          "sim order vizezaz 600000 B 9.9 100\nsim fill vizezaz now\n"
          "set shangyibi_txt 1\nclick shangyibi_btn\nprint jijia_txt\n"
          "set shangyibi_txt 5\nclick shangyibi_btn\nprint jijia_txt\nlog\n");
  EXPECT_EQ(lines(out), (std::vector<std::string>{
                            "vizezaz 65538", "9.95", "0",
                            "jijia_data1.shangyibi2:窗口1要找的基价所在行超出现有最大行"}));
}

TEST_F(Panel, ButtonsSetTheBaseAndReferencePrices) {
  EXPECT_EQ(run("set baifenbi2 -5\nclick xianjia_btn2\nprint zidinjia\n"
                "click close_btn\nprint jijia_txt\nclick zizeng_btn3\nprint jijia_txt\n"
                "call gaokai_jiage S\ncall read_lastjiage\n"),
            "vizezaz 65538\n9.5\n10.0\n10.01\n2.28\n\"\"\n");
}

}  // namespace
