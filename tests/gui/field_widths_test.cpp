// The shipped window at its default size shows every field's longest value whole: no digit,
// sign or word of a price, distance, lot or limit is cut off.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>
#include <iterator>
#include <string>

#include "gui/window_loader.h"
#include "qt_app.h"
#include "support/program_folder.h"

namespace {

struct Longest {
  const char* field;
  const char* text;  // the longest value it shows
};

// The room a line edit gives its text, as Qt lays it out: the frame's contents less the text
// margins and the edit's own margin of 2 pixels a side, and a pixel for the cursor.
int text_room(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.rect();
  option.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  const QMargins margins = edit.textMargins();
  return contents.width() - margins.left() - margins.right() - 2 * 2 - 1;
}

// Prices of the dearest A-shares, one-minute speeds and distances in percent with sign and
// their decimals, lots and limits of five digits with sign.
const Longest kLongest[] = {
    // 选择与查仓, 行情
    {"nowprice_txt", "1999.99"},
    {"close", "1999.99"},
    {"ask1", "1999.99"},
    {"bid1", "1999.99"},
    {"junjia", "1999.99"},
    {"minute1_speed", "-1.2345"},
    {"duoyifen_txt", "0.001"},
    {"dicang_txt", "100000"},
    {"trade_xyzhou", "x"},
    // 网格状态
    {"jijia_txt", "1999.99"},
    {"fangxiang_txt", "无"},
    {"fantanhuitiao_txt", "反弹"},
    {"now_upjuli", "-10.05"},
    {"now_diejuli", "-10.05"},
    {"sellge_juli", "-12.34"},
    {"buyge_juli", "-12.34"},
    {"sellge_chouma", "10000"},
    {"buyge_chouma", "10000"},
    {"sellge1", "100"},
    {"buyge1", "100"},
    {"duokongnum_txt", "-10000"},
    {"kongnum", "-10000"},
    {"duonum", "10000"},
    // 手动交易
    {"shuliang", "10000"},
    {"zidinjia", "1999.99"},
    {"qianjia", "1999.99"},
    {"baifenbi2", "-10.00"},
    {"baifenbi22", "1999.99"},
    {"result22", "-10.00"},
    {"shangyibi_txt", "5"},
    // the tabs
    {"lanindex", "10"},
    {"dang1", "0.05"},
    {"dang2", "0.05"},
    {"dang3", "0.05"},
    {"timeout1", "120"},
    {"timeout2", "120"},
    {"timeout3", "120"},
    {"baseup", "1.5"},
    {"basedie", "1.5"},
    // 网格设置
    {"up_p", "1.5"},
    {"die_p", "1.5"},
    {"up_suofang", "0.15"},
    {"die_suofang", "0.15"},
    {"up_pingyi", "1.5"},
    {"die_pingyi", "1.5"},
    {"fangda2", "1.5"},
    {"fangda3", "1.5"},
    {"pi1", "0.5"},
    {"pi2", "1.5"},
    {"minjuli_txt", "0.35"},
    {"choumafangda", "10"},
    {"chouma", "100,100,100,100,100,100"},
    {"wanggename_txt", "10"},
    {"gaokai_juli_txt", "-2.38"},
    {"dikai_juli_txt", "-2.38"},
    {"gaokai_chouma_txt", "1000"},
    {"dikai_chouma_txt", "1000"},
    {"x1", "1234"},
    {"y1", "1234"},
    {"x2", "1234"},
    {"y2", "1234"},
    {"x_pianyi", "-123"},
    {"y_pianyi", "-123"},
};

TEST(FieldWidths, EveryFieldShowsItsLongestValueWhole) {
  gui_test::qt_app();
  const auto window = gui::load_window(testing_support::source_dir() / "my.ui");
  // A field added to the window needs its longest value here.
  for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
    if (edit->objectName().isEmpty()) continue;  // a combo box's own edit
    const std::string name = edit->objectName().toStdString();
    EXPECT_TRUE(std::any_of(std::begin(kLongest), std::end(kLongest),
                            [&](const Longest& l) { return name == l.field; }))
        << name << " has no longest value";
  }
  for (const Longest& longest : kLongest) {
    const auto* edit = window->findChild<QLineEdit*>(longest.field);
    ASSERT_NE(edit, nullptr) << longest.field;
    const int needed = edit->fontMetrics().horizontalAdvance(QString::fromUtf8(longest.text));
    EXPECT_LE(needed, text_room(*edit))
        << longest.field << " is " << edit->width() << " wide and cuts \"" << longest.text
        << "\", which needs " << needed << " pixels of text";
  }
}

// The longest item each combo box shows: the resolutions, the longest entries of the shipped
// code lists, the strategies.
const Longest kLongestItem[] = {
    {"quanshang_combox", "美股"},
    {"xitong_combox", "3440_1440"},
    {"chuangkou_combox", "10_600519_贵州茅台"},
    {"celue_combox", "买123_321卖,同步分时"},
    {"gaokai_combox", "幅度"},
};

TEST(FieldWidths, EveryComboBoxShowsItsLongestItemWhole) {
  gui_test::qt_app();
  const auto window = gui::load_window(testing_support::source_dir() / "my.ui");
  for (const Longest& longest : kLongestItem) {
    auto* combo = window->findChild<QComboBox*>(longest.field);
    ASSERT_NE(combo, nullptr) << longest.field;
    combo->addItem(QString::fromUtf8(longest.text));
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = combo->rect();
    option.editable = combo->isEditable();
    option.currentText = combo->currentText();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    // The style draws the item a pixel inside the field on either side.
    const int needed = combo->fontMetrics().horizontalAdvance(option.currentText) + 2;
    EXPECT_LE(needed, field.width())
        << longest.field << " is " << combo->width() << " wide and cuts \"" << longest.text
        << "\", which needs " << needed << " pixels of text";
  }
}

// The captions too: a right-aligned label cut by a pixel or two loses the left strokes of its
// first character, where 涨 and 跌 differ; a cut button or check box says less than it should.
TEST(FieldWidths, EveryLabelButtonAndCheckBoxShowsItsTextWhole) {
  gui_test::qt_app();
  const auto window = gui::load_window(testing_support::source_dir() / "my.ui");
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    for (const QString& line : label->text().split('\n')) {
      const int needed = label->fontMetrics().horizontalAdvance(line);
      EXPECT_LE(needed, label->contentsRect().width())
          << label->objectName().toStdString() << " is " << label->width() << " wide and cuts \""
          << line.toStdString() << "\", which needs " << needed << " pixels";
    }
  }
  for (const QPushButton* button : window->findChildren<QPushButton*>()) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int needed = button->fontMetrics().horizontalAdvance(button->text());
    EXPECT_LE(needed, contents.width())
        << button->objectName().toStdString() << " is " << button->width() << " wide and cuts \""
        << button->text().toStdString() << "\", which needs " << needed << " pixels";
  }
  // A check box needs its box, the gap and its text.
  for (const QCheckBox* check : window->findChildren<QCheckBox*>()) {
    EXPECT_LE(check->sizeHint().width(), check->width())
        << check->objectName().toStdString() << " cuts \"" << check->text().toStdString() << "\"";
  }
}

}  // namespace
