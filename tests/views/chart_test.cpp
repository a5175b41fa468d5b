/*
 * Checks how grid rows become chart curves and how those curves, with the current sell and buy
 * levels, are drawn as frames. The first tests give literal rows to the series function; the later
 * ones fill form fields and let the drawing code read them. A full frame is read from the figure's
 * shown frame, because drawing it leaves the current one empty. The older drawers only add to the
 * current frame, so their test clears the figure between steps. Messages pile up in the form's
 * message box, which is why tests that expect an exact list empty it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_form.h"
#include "views/chart_series.h"
#include "views/flat_grid.h"
#include "views/show_data1.h"
#include "views/show_zhongjie.h"

namespace {

using Numbers = std::vector<double>;
using Lots = std::vector<long long>;
using Texts = std::vector<std::string>;

// Turns plain strings into a row whose entries may hold either text or a number, as the gap-open
// test shows.
form::DistanceRow texts(const Texts& values) { return {values.begin(), values.end()}; }

// Each row of six splits in the middle. The first half runs from the outermost level inwards, so
// it is reversed: {1.8, 1.2, 0.6} becomes y1 = {0.6, 1.2, 1.8}. The second half already runs
// outwards and is taken as it stands, giving y2. The second row is split the same way into y4 and
// y3, with its texts turned into numbers.
TEST(ChartSeries, WorkedExampleOfThreeLevels) {
  const auto s = views::chart_series({1.8, 1.2, 0.6, 0.5, 1.0, 1.5},
                                     texts({"-1.9", "-1.3", "-0.7", "-0.6", "-1.1", "-1.6"}),
                                     {300, 200, 100, 100, 200, 300}, 3, 1);
  EXPECT_EQ(s.x, (Numbers{100.0, 200.0, 300.0}));
  EXPECT_EQ(s.y0, (Numbers{0, 0, 0}));
  EXPECT_EQ(s.y1, (Numbers{0.6, 1.2, 1.8}));
  EXPECT_EQ(s.y2, (Numbers{0.5, 1.0, 1.5}));
  EXPECT_EQ(s.y3, (Numbers{-0.6, -1.1, -1.6}));
  EXPECT_EQ(s.y4, (Numbers{-0.7, -1.3, -1.9}));
  EXPECT_EQ(s.xkedu, (Lots{100, 200, 300}));
  // The y ticks take the first half of the first row, then 0, then the second half of the second
  // row; the values of y2 and y4 get no ticks.
  EXPECT_EQ(s.ykedu, (Numbers{1.8, 1.2, 0.6, 0, -0.6, -1.1, -1.6}));
}

TEST(ChartSeries, PointsStandEvenlyWhileTicksStandAtTheLots) {
  const auto s =
      views::chart_series({1, 1, 1, 1, 1, 1}, texts({"-1", "-1", "-1", "-1", "-1", "-1"}),
                          {1000, 600, 200, 200, 600, 1000}, 3, 2);
  // Points are spaced by 100 times the factor, here 200, whatever the lots are. The second point
  // is thus at 400 while the second tick is at its lot of 600.
  EXPECT_EQ(s.x, (Numbers{200.0, 400.0, 600.0}));
  EXPECT_EQ(s.xkedu, (Lots{200, 600, 1000}));
}

TEST(ChartSeries, OneLevelAndTheGapOpenNumberEntry) {
  form::DistanceRow r2 = texts({"-0.7", "x"});
  r2[1] = -2.38;  // the gap-open entry is held as a number
  const auto s = views::chart_series({2.38, 0.5}, r2, {300, 500}, 1, 1);
  EXPECT_EQ(s.y1, (Numbers{2.38}));
  EXPECT_EQ(s.y3, (Numbers{-2.38}));
  EXPECT_EQ(s.xkedu, (Lots{500}));
  EXPECT_EQ(s.ykedu, (Numbers{2.38, 0, -2.38}));
}

// Rows too short to halve give no curves and no ticks: the chart draws an empty frame.
TEST(ChartSeries, RowsShorterThanTwoGiveNoCurves) {
  struct Case {
    Numbers r1;
    Texts r2;
    Lots l2;
  };
  // Each case makes a different row too short, so one short row is enough to drop all curves. The
  // x positions depend only on the level count and the factor and are still there.
  for (const Case& c : {Case{{}, {}, {100, 100}}, Case{{1.0}, {"-1"}, {100, 100}},
                        Case{{1, 1}, {"-1", "-1"}, {100}}, Case{{1, 1}, {"-1"}, {100, 100}}}) {
    const auto s = views::chart_series(c.r1, texts(c.r2), c.l2, 1, 1);
    EXPECT_EQ(s.x, (Numbers{100.0}));
    EXPECT_TRUE(s.y1.empty() && s.y3.empty() && s.xkedu.empty() && s.ykedu.empty());
  }
}

// Three lots of 100 with flat curves, and the current levels as a grid pass shows them.
struct Chart : ::testing::Test {
  Chart() {
    views_test::set_flat_grid(form, {100, 100, 100});
    // The blanks are deliberate: the mark is expected at x = 200, so surrounding spaces must not
    // make the field unreadable.
    ui.sellge_chouma.setText(" 200 ");
    ui.sellge_juli.setText("1.5");
    ui.buyge_chouma.setText("300");
    ui.buyge_juli.setText("-0.8");
    ui.buyge1.setText("3");
  }

  // Draws a whole frame for the given grid position and returns its marks; the new position stays
  // in the field afterwards.
  std::vector<views::ChartMark> marks_at(const std::string& nowge) {
    ui.buyge1.setText(nowge);
    views::show_zhongjie().anima(form, plt);
    return plt.shown().marks;
  }

  // The form must be declared before the reference below it, since members are initialised in
  // declaration order and the reference binds to a part of the form.
  testing_support::TestForm form;
  form::Ui& ui = form.ui;
  views::Figure plt;
};

TEST_F(Chart, AFrameDrawsFiveLinesTitleTicksMarksAndLegendThenClearsTheFigure) {
  views::show_zhongjie().anima(form, plt);
  const views::ChartFrame f = plt.shown();
  EXPECT_EQ(f.title, "y=距离 x=筹码 Zolvane自动低吸高抛 免费下载使用");
  EXPECT_EQ(f.title_size, 10);
  ASSERT_EQ(f.lines.size(), 5u);
  const Texts labels = {"抛", "接", "0", "吸", "抛"};
  const Texts colours = {"r", "LightSalmon", "LightSlateGray", "g", "LightGreen"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(f.lines[i].label, labels[i]);
    EXPECT_EQ(f.lines[i].colour, colours[i]);
    // The zero line at index 2 is the only one drawn without circles.
    EXPECT_EQ(f.lines[i].circles, i != 2);
    EXPECT_EQ(f.lines[i].x, (Numbers{100.0, 200.0, 300.0}));
  }
  EXPECT_EQ(f.lines[0].y, (Numbers{1, 1, 1}));
  EXPECT_EQ(f.lines[3].y, (Numbers{-1, -1, -1}));
  // Equal ticks are kept, not merged: flat curves give the same value three times on each side of
  // 0.
  EXPECT_EQ(f.yticks, (Numbers{1, 1, 1, 0, -1, -1, -1}));
  EXPECT_EQ(f.xticks, (Numbers{100, 100, 100}));
  EXPECT_EQ(f.legend, "upper left");
  EXPECT_EQ(f.width_in, 6.0);
  EXPECT_EQ(f.height_in, 9.0);
  EXPECT_EQ(f.marks.size(), 2u);
  EXPECT_TRUE(plt.current().empty());
  EXPECT_EQ(plt.frames_drawn(), 1);

  // Nothing is cached: a changed field shows in the next frame.
  ui.minjuli_txt.setText("2");
  views::show_zhongjie().anima(form, plt);
  EXPECT_EQ(plt.shown().lines[0].y, (Numbers{2, 2, 2}));
  EXPECT_EQ(plt.frames_drawn(), 2);
}

TEST_F(Chart, TheGridPositionPlacesTheMarks) {
  struct Case {
    const char* nowge;
    double s_y;
    double b_y;
  };
  // The middle is 3, the number of lots. Above it the sell mark moves below the axis (1.5 becomes
  // -1.5); below it the buy mark moves above (-0.8 becomes 0.8); at 3 both stay as read.
  for (const Case& c : {Case{"3", 1.5, -0.8}, Case{"4", -1.5, -0.8}, Case{"6", -1.5, -0.8},
                        Case{"2", 1.5, 0.8}, Case{"0", 1.5, 0.8}}) {
    const auto marks = marks_at(c.nowge);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].text, "S");
    EXPECT_EQ(marks[0].colour, "r");
    EXPECT_EQ(marks[0].x, 200.0);
    EXPECT_EQ(marks[0].y, c.s_y) << c.nowge;
    EXPECT_EQ(marks[1].text, "B");
    EXPECT_EQ(marks[1].colour, "g");
    EXPECT_EQ(marks[1].x, 300.0);
    EXPECT_EQ(marks[1].y, c.b_y) << c.nowge;
    EXPECT_EQ(marks[0].offset_y_pt, 14.0);
  }
  // A distance that is already positive stays 0.8, so the buy mark takes the absolute value rather
  // than a flipped sign.
  ui.buyge_juli.setText("0.8");
  EXPECT_EQ(marks_at("2")[1].y, 0.8);
}

// Every field is read before anything is drawn: a field that is no number gives one line
// naming it and a frame of lines without marks.
TEST_F(Chart, AnUnreadableLevelFieldGivesAFrameWithoutMarks) {
  for (auto* field :
       {&ui.sellge_chouma, &ui.sellge_juli, &ui.buyge_chouma, &ui.buyge_juli, &ui.buyge1}) {
    // The text is put back at the end of the round, so exactly one field is unreadable at a time
    // and the message can only be about that one.
    const std::string kept = field->text();
    field->setText("1.5x");
    ui.messbox.clear();
    views::show_zhongjie().anima(form, plt);
    EXPECT_EQ(plt.shown().lines.size(), 5u) << field->objectName();
    EXPECT_TRUE(plt.shown().marks.empty()) << field->objectName();
    ASSERT_EQ(ui.messbox.lines().size(), 1u);
    EXPECT_NE(ui.messbox.lines()[0].find("'1.5x'"), std::string::npos);
    field->setText(kept);
  }
  ui.sellge_chouma.setText("200.0");  // a lot with a decimal point is no lot
  ui.messbox.clear();
  views::show_zhongjie().anima(form, plt);
  EXPECT_TRUE(plt.shown().marks.empty());
  EXPECT_EQ(ui.messbox.lines(), Texts{"show_zhongjie.anima,sellge_chouma:'200.0' 不是整数"});
}

TEST_F(Chart, UnreadableGridFieldsOrShortRowsGiveAnEmptyFrame) {
  ui.up_p.setText("abc");
  views::show_zhongjie().anima(form, plt);
  EXPECT_TRUE(plt.shown().empty());
  EXPECT_EQ(ui.messbox.lines(), Texts{"show_zhongjie.anima,up_p:'abc' 不是数字"});
  ui.up_p.setText("-1");  // a negative p gives empty rows
  ui.messbox.clear();
  views::show_zhongjie().anima(form, plt);
  EXPECT_TRUE(plt.shown().empty());
  EXPECT_TRUE(ui.messbox.lines().empty());
  // Empty frames count as drawn too, whether a field was unreadable or the rows came out empty.
  EXPECT_EQ(plt.frames_drawn(), 2);
}

TEST_F(Chart, TheOlderDrawersAndTheFrameFunction) {
  const views::ChartSeries s = views::show_zhongjie().loadplot_click(form);
  views::show_data1().loadplot_click2(plt, s);
  views::ChartFrame f = plt.current();
  EXPECT_EQ(f.title, "y=距离 x=筹码 自动低吸高抛 网格交易 免费下载使用");
  ASSERT_EQ(f.lines.size(), 5u);
  EXPECT_EQ(f.lines[2].label, "0%");
  for (const auto& line : f.lines) EXPECT_FALSE(line.circles);
  EXPECT_TRUE(f.marks.empty() && f.legend.empty() && f.xticks.empty());
  EXPECT_EQ(f.yticks, s.ykedu);
  // This drawer leaves its lines in the current frame and does not finish it, so the frame count
  // stays at 0.
  EXPECT_EQ(plt.frames_drawn(), 0);

  // The next drawer adds only a title and marks; without clearing, the five lines from before
  // would still be in the frame.
  plt.clf();
  views::show_data1().update(7, form, plt, s);
  f = plt.current();
  EXPECT_EQ(f.title, "y=距离 x=筹码 Zolvane自动低吸高抛,网格交易系统 免费下载使用");
  EXPECT_TRUE(f.lines.empty());
  ASSERT_EQ(f.marks.size(), 2u);
  EXPECT_EQ(f.marks[1].y, -0.8);

  plt.clf();
  ui.buyge1.setText("9");  // not read: the marks stand as read
  // Capturing has to begin before the call that prints, and fetching the text ends it.
  testing::internal::CaptureStdout();
  views::show_data1().loop_update(12, form, plt, s);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "frames: 12\n");
  f = plt.current();
  EXPECT_EQ(f.lines.size(), 5u);
  EXPECT_EQ(f.lines[2].label, "0");
  ASSERT_EQ(f.marks.size(), 2u);
  // With a position of 9, past the middle of 3, the full drawer would put this mark at -1.5; 1.5
  // shows that the position was left out.
  EXPECT_EQ(f.marks[0].y, 1.5);
}

TEST(BuiltInPoints, FillThePointTableWidgetOnly) {
  testing_support::TestForm form;
  // Starts from a row count other than the expected 8, so the test sees that the built-in points
  // set the size themselves.
  form.ui.point_tb.setRowCount(2);
  views::show_zhongjie().init_point(form);
  const form::TableWidget& t = form.ui.point_tb;
  EXPECT_EQ(t.rowCount(), 8);
  EXPECT_EQ(t.columnCount(), 4);
  EXPECT_EQ(t.horizontalHeaderLabels(), (Texts{"分辨率", "基坐标", "偏移", "行高"}));
  EXPECT_EQ(t.item(0, 0), "底仓框3440*1440");
  EXPECT_EQ(t.item(3, 1), "10, 26, 55, 42");
  EXPECT_EQ(t.item(3, 2), "176, 24, 175, 28");
  EXPECT_EQ(t.item(7, 1), "154, 89, 94, 110");
  EXPECT_EQ(t.item(7, 3), "20");
  EXPECT_TRUE(form.point_df.get().empty());
  EXPECT_TRUE(form.ui.messbox.lines().empty());
}

}  // namespace
