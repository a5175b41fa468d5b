/*
 * Checks the grid distances, first through the curve functions fed with plain numbers, then
 * through the sell and buy rows that row_juli builds from a form. The form tests start from the
 * fixture's worked example of three lots, change a few fields and compare the rows entry by entry.
 * Each side uses its curve twice, once plain and once magnified, and joins the two halves into a
 * row of twice as many entries as there are lots. The floor and the typed gap-open distances are
 * applied to the joined halves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "grid_fixture.h"
#include "gridmodel/chouma_data1.h"
#include "gridmodel/chouma_data2.h"
#include "gridmodel/chouma_data3.h"
#include "gridmodel/chouma_zhongjie.h"

namespace {

using gridmodel::chouma_zhongjie;
using gridtest::GridTest;

// Brings text and number entries to one form, so that a whole row compares at once. Where the kind
// of an entry matters, the tests look at the entry itself.
std::vector<std::string> texts(const form::DistanceRow& row) {
  std::vector<std::string> out;
  for (const auto& entry : row) out.push_back(gridmodel::juli_text(entry));
  return out;
}

TEST(DistanceCurve, ParabolaStepsOfTheWorkedExample) {
  // The values fit y = sqrt(2 * p * x). For p = 1 the steps between x = 1, 2, 3 and 4 are 0.59,
  // 0.45 and 0.38, returned in reverse; four x give three distances.
  const gridmodel::chouma_data3 data;
  // y = 1.41, 2.0, 2.45, 2.83 and 2.0, 2.83, 3.46, 4.0; differences outermost first.
  EXPECT_EQ(data.throw3(1, {1, 2, 3, 4}), (std::vector<double>{0.38, 0.45, 0.59}));
  EXPECT_EQ(data.throw3(2, {1, 2, 3, 4}), (std::vector<double>{0.54, 0.63, 0.83}));
  // With p = 0 the curve is flat and still gives its steps; a negative p gives an empty list
  // rather than an error.
  EXPECT_EQ(data.throw3(0, {1, 2}), (std::vector<double>{0.0}));
  EXPECT_TRUE(data.throw3(-0.5, {1, 2, 3}).empty());
}

TEST(DistanceCurve, SineAddedOverEvenlySpacedAngles) {
  const gridmodel::chouma_data2 data;
  // The angles run from 0 to pi in equal steps, 0, pi/2 and pi, so the sine adds 0, 0.1 and 0 to
  // the steps 0.38, 0.45 and 0.59.
  EXPECT_EQ(data.sin_y2(1, {1, 2, 3, 4}, 0.1, 0, 0, 1), (std::vector<double>{0.38, 0.55, 0.59}));
  // A phase divisor of 2 turns the sine into a cosine: +0.2, about 0, -0.2.
  EXPECT_EQ(data.sin_y2(2, {1, 2, 3, 4}, 0.2, 2, 0, 1), (std::vector<double>{0.74, 0.63, 0.63}));
  // One level: the only angle is pi * pi1.
  EXPECT_EQ(data.sin_y2(1, {1, 2}, 1, 0, 0.5, 7), (std::vector<double>{1.59}));
  // pi1 equal to pi2: every angle is pi * pi1.
  EXPECT_EQ(data.sin_y2(0, {1, 2, 3}, 1, 0, 0.5, 0.5), (std::vector<double>{1.0, 1.0}));
  EXPECT_TRUE(data.sin_y2(-1, {1, 2, 3}, 1, 0, 0, 1).empty());
}

TEST(DistanceCurve, MagnifierUsesScaledRounding) {
  // 0.55 x 1.5 and 0.59 x 1.5 scale to exactly 82.5 and 88.5: ties go to the even integer.
  EXPECT_EQ(gridmodel::chouma_data2().fangdajuli2({0.38, 0.55, 0.59}, 1.5),
            (std::vector<double>{0.57, 0.82, 0.88}));
}

TEST_F(GridTest, ScaledHalvesOfTheWorkedExample) {
  const gridmodel::chouma_data1 data;
  // The sell side keeps its first half plain and multiplies the second by fangda2 = 1.5. The buy
  // side does the reverse: its first half is multiplied by fangda3 = 2, so 0.74 becomes 1.48, and
  // its second stays plain.
  const auto scaled =
      data.zhengtiao_juli2(form, data.sin_y(form, 1, 0.1, 0), data.sin_y(form, 2, 0.2, 2));
  EXPECT_EQ(scaled.sellqian_juli, (std::vector<double>{0.38, 0.55, 0.59}));
  EXPECT_EQ(scaled.sellhou_juli, (std::vector<double>{0.57, 0.82, 0.88}));
  EXPECT_EQ(scaled.buyqian_juli, (std::vector<double>{1.48, 1.26, 1.26}));
  EXPECT_EQ(scaled.buyhou_juli, (std::vector<double>{0.74, 0.63, 0.63}));
}

TEST_F(GridTest, RowsOfTheWorkedExample) {
  // The first half of each row is turned round, so 0.38, 0.55, 0.59 is joined as 0.59, 0.55, 0.38.
  // The fourth sell entry is 0.38 x 1.5 = 0.57 and not 0.4 x 1.5 = 0.6, so the floor must come
  // after the magnifying.
  const auto rows = chouma_zhongjie().row_juli(form);
  // Entry 2, 0.38, is raised to the floor 0.4.
  EXPECT_EQ(rows.fristrow_juli, (std::vector<double>{0.59, 0.55, 0.4, 0.57, 0.82, 0.88}));
  EXPECT_EQ(texts(rows.secondrow_juli),
            (std::vector<std::string>{"-1.26", "-1.26", "-1.48", "-0.74", "-0.63", "-0.63"}));
  // Computed buy entries are texts, typed gap-open ones are numbers; a comparison by text alone
  // would hide a change of kind.
  for (const auto& entry : rows.secondrow_juli)
    EXPECT_TRUE(std::holds_alternative<std::string>(entry));
}

TEST_F(GridTest, GapOpenDistancesOfTheWorkedExample) {
  // With n lots the typed distances go to sell entry n - 1 and buy entry n, here 2 and 3, the
  // entries a grid position at the middle uses.
  set_gap_open("2.38", "-2.38", "", "");
  const auto rows = chouma_zhongjie().row_juli(form);
  EXPECT_EQ(rows.fristrow_juli, (std::vector<double>{0.59, 0.55, 2.38, 0.57, 0.82, 0.88}));
  EXPECT_EQ(rows.secondrow_juli[3], form::DistanceEntry(-2.38));
}

TEST_F(GridTest, GapOpenDistancesReplaceTheMiddleAsTyped) {
  set_gap_open("2.385", "-2.38", "", "");
  const auto rows = chouma_zhongjie().row_juli(form);
  // Neither rounded nor floored; the buy entry stays a number with its typed sign.
  EXPECT_EQ(rows.fristrow_juli, (std::vector<double>{0.59, 0.55, 2.385, 0.57, 0.82, 0.88}));
  EXPECT_EQ(rows.secondrow_juli[3], form::DistanceEntry(-2.38));
  EXPECT_EQ(texts(rows.secondrow_juli),
            (std::vector<std::string>{"-1.26", "-1.26", "-1.48", "-2.38", "-0.63", "-0.63"}));
}

TEST_F(GridTest, GapOpenNeedsBothDistances) {
  set_gap_open("2.38", "", "", "");
  const auto rows = chouma_zhongjie().row_juli(form);
  // These are the floored 0.38 and the computed buy entry: one typed distance alone replaces
  // neither side.
  EXPECT_EQ(rows.fristrow_juli[2], 0.4);
  EXPECT_EQ(gridmodel::juli_text(rows.secondrow_juli[3]), "-0.74");
}

TEST_F(GridTest, OneLevelRows) {
  set_lots({100});
  set_gap_open("2.0", "-3.0", "", "");
  const auto rows = chouma_zhongjie().row_juli(form);
  // The gap-open entries are entry 0 of the sell row and entry 1 of the buy row.
  ASSERT_EQ(rows.fristrow_juli.size(), 2u);
  EXPECT_EQ(rows.fristrow_juli[0], 2.0);
  EXPECT_EQ(rows.secondrow_juli[1], form::DistanceEntry(-3.0));
}

TEST_F(GridTest, FlatCurveGivesTheFloorEverywhere) {
  // With p and scale at 0 both curves are 0 and stay 0 when magnified, so the floor 1 fills all
  // six entries. The buy side is floored before its sign is turned, which gives -1.0.
  for (auto* field : {&ui.up_p, &ui.die_p, &ui.up_suofang, &ui.die_suofang}) field->setText("0");
  ui.minjuli_txt.setText("1");
  const auto rows = chouma_zhongjie().row_juli(form);
  EXPECT_EQ(rows.fristrow_juli, std::vector<double>(6, 1.0));
  EXPECT_EQ(texts(rows.secondrow_juli), std::vector<std::string>(6, "-1.0"));
}

TEST_F(GridTest, NegativeFloorKeepsBuyEntriesReadable) {
  for (auto* field : {&ui.up_p, &ui.die_p, &ui.up_suofang}) field->setText("0");
  ui.die_suofang.setText("0.3");
  ui.die_pingyi.setText("0");
  ui.pi1.setText("1.5");
  ui.pi2.setText("1.5");  // every buy angle 3pi/2: the buy curve is -0.3 throughout
  ui.minjuli_txt.setText("-0.5");
  const auto rows = chouma_zhongjie().row_juli(form);
  // The inner half (x fangda3 = -0.6) is raised to the floor -0.5; the outer half stays -0.3.
  EXPECT_EQ(texts(rows.secondrow_juli),
            (std::vector<std::string>{"0.5", "0.5", "0.5", "0.3", "0.3", "0.3"}));
  // The sign is turned on the value, so -0.3 becomes 0.3. Putting a minus in front of the text
  // would give --0.3.
  EXPECT_EQ(gridmodel::juli_number(rows.secondrow_juli[5]), 0.3);
}

TEST_F(GridTest, EmptyRowsWithoutFailing) {
  // The pointer to member lets one loop change a different field in each case. A p below 0 on one
  // side alone empties both rows.
  struct Case {
    const char* name;
    form::LineEdit form::Ui::*field;
    const char* text;
  };
  for (const Case& c :
       {Case{"chouma", &form::Ui::chouma, ""}, Case{"pi1", &form::Ui::pi1, ""},
        Case{"pi2", &form::Ui::pi2, ""}, Case{"choumafangda", &form::Ui::choumafangda, ""},
        Case{"sell p below 0", &form::Ui::up_p, "-1"},
        Case{"buy p below 0", &form::Ui::die_p, "-0.01"}}) {
    SCOPED_TRACE(c.name);
    // The old text is put back after each case, so a result depends on that case's field alone.
    const std::string before = (ui.*c.field).text();
    (ui.*c.field).setText(c.text);
    // Gap-open distances in use on empty rows are skipped rather than written past the end.
    set_gap_open("2.0", "-2.0", "", "");
    const auto rows = chouma_zhongjie().row_juli(form);
    EXPECT_TRUE(rows.fristrow_juli.empty());
    EXPECT_TRUE(rows.secondrow_juli.empty());
    (ui.*c.field).setText(before);
    ui.gaokai_cb.setChecked(false);
  }
}

TEST_F(GridTest, EmptyLotListGivesEmptyRows) {
  // The chouma field still reads 100,200,300, so an empty built list is enough to empty the rows.
  form.fangda_chouma = std::vector<long long>{};
  set_gap_open("2.0", "-2.0", "", "");
  const auto rows = chouma_zhongjie().row_juli(form);
  EXPECT_TRUE(rows.fristrow_juli.empty());
  EXPECT_TRUE(rows.secondrow_juli.empty());
}

TEST_F(GridTest, UnreadableFieldsFail) {
  struct Case {
    form::LineEdit form::Ui::*field;
    const char* text;
  };
  // These texts must throw instead of giving empty rows: a comma, hexadecimal, nan and two numbers
  // in one field all count as unreadable.
  for (const Case& c : {Case{&form::Ui::up_p, "1,5"}, Case{&form::Ui::up_suofang, ""},
                        Case{&form::Ui::up_pingyi, "abc"}, Case{&form::Ui::die_p, " "},
                        Case{&form::Ui::die_suofang, "0x1"}, Case{&form::Ui::die_pingyi, "nan"},
                        Case{&form::Ui::pi1, "π"}, Case{&form::Ui::pi2, "1 2"},
                        Case{&form::Ui::fangda2, ""}, Case{&form::Ui::fangda3, ""},
                        Case{&form::Ui::fangda3, "2x"}, Case{&form::Ui::minjuli_txt, ""}}) {
    const std::string before = (ui.*c.field).text();
    (ui.*c.field).setText(c.text);
    EXPECT_THROW(chouma_zhongjie().row_juli(form), base::ValueError) << c.text;
    (ui.*c.field).setText(before);
  }
  // The other fields are restored by now, which leaves the typed buy distance as the cause of the
  // failure.
  set_gap_open("2.0", "abc", "", "");
  EXPECT_THROW(chouma_zhongjie().row_juli(form), base::ValueError);
}

TEST_F(GridTest, BlanksAroundNumbersAreRead) {
  ui.up_p.setText(" 1 ");
  ui.minjuli_txt.setText("4e-1");
  // Entry 2 depends on both fields: the curve for p = 1 gives 0.38 and the floor lifts it to 0.4.
  EXPECT_EQ(chouma_zhongjie().row_juli(form).fristrow_juli[2], 0.4);
}

}  // namespace
