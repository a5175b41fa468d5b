// The shipped layout file: what the program requires of it, checked both by the program's own
// reader and by Qt's loader.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QTabWidget>
#include <QWidget>
#include <set>

#include "base/number_parse.h"
#include "base/table.h"
#include "base/text.h"
#include "form/ui_file.h"
#include "gui/ui_binding.h"
#include "gui/window_loader.h"
#include "qt_app.h"
#include "support/program_folder.h"

namespace {

std::filesystem::path my_ui() { return testing_support::source_dir() / "my.ui"; }

// The grid settings, which show only while the window is 540 pixels high.
const std::set<std::string> kGridSettings = {"x1",
                                             "y1",
                                             "x2",
                                             "y2",
                                             "x_pianyi",
                                             "y_pianyi",
                                             "fangda2",
                                             "fangda3",
                                             "minjuli_txt",
                                             "choumafangda",
                                             "up_p",
                                             "die_p",
                                             "up_pingyi",
                                             "die_pingyi",
                                             "up_suofang",
                                             "die_suofang",
                                             "pi1",
                                             "pi2",
                                             "chouma",
                                             "wanggename_txt",
                                             "gaokai_juli_txt",
                                             "dikai_juli_txt",
                                             "gaokai_chouma_txt",
                                             "dikai_chouma_txt",
                                             "gaokai_combox",
                                             "gaokai_cb",
                                             "savewangge_btn",
                                             "readwangge_btn"};

TEST(MyUi, GivesTheStartStateTheProgramNeeds) {
  form::Ui ui;
  ASSERT_NO_THROW(form::load_ui_file(my_ui(), ui));

  EXPECT_EQ(ui.autotrade_btn.text(), "自动交易");
  EXPECT_EQ(ui.querychengjiao_btn.text(), "查询成交");
  EXPECT_EQ(ui.wangge_shezhi_btn.text(), "网格设置");
  EXPECT_EQ(ui.shuaxinxianjia.text(), "刷新现价");
  for (auto* combo : {&ui.quanshang_combox, &ui.xitong_combox, &ui.gaokai_combox, &ui.celue_combox,
                      &ui.chuangkou_combox}) {
    EXPECT_EQ(combo->count(), 0) << combo->objectName();
  }

  EXPECT_EQ(ui.point_tb.horizontalHeaderLabels(),
            (std::vector<std::string>{"分辨率", "基坐标", "偏移", "行高"}));
  EXPECT_EQ(ui.point_tb.rowCount(), 4);
  // The size table file: free text, then the six control sizes.
  EXPECT_EQ(ui.size_tb.columnCount(), 7);
  EXPECT_EQ(ui.size_tb.rowCount(), 1);
  // A table saved before any was read takes these titles: they match the shipped files.
  for (const char* market : {"A股", "港股", "美股"}) {
    const auto dir = testing_support::source_dir() / "data" / std::filesystem::u8path(market);
    const auto size_file = base::read_file(dir / "size" / "2560_1440.csv");
    const auto point_file = base::read_file(dir / "point" / "2560_1440.csv");
    ASSERT_TRUE(size_file && point_file) << market;
    EXPECT_EQ(ui.size_tb.horizontalHeaderLabels(), base::from_csv(*size_file).columns());
    EXPECT_EQ(ui.point_tb.horizontalHeaderLabels(), base::from_csv(*point_file).columns());
  }
  EXPECT_EQ(ui.code_tb.columnCount(), 1);
  EXPECT_EQ(ui.code_tb.rowCount(), 10);
  EXPECT_EQ(ui.lan_tb.rowCount(), 0);

  const auto window = ui.window.rect();
  EXPECT_EQ(window.width, 608);
  EXPECT_EQ(window.height, 417);
}

TEST(MyUi, StartTextsMakeAUsableGrid) {
  form::Ui ui;
  form::load_ui_file(my_ui(), ui);

  // The lot list is built from these at start: whole numbers only.
  EXPECT_EQ(ui.choumafangda.text().find('.'), std::string::npos);
  EXPECT_TRUE(base::read_int(ui.choumafangda.text()));
  for (const auto& lot : base::split(ui.chouma.text(), ",")) {
    EXPECT_TRUE(base::read_int(lot)) << lot;
  }
  // The curve settings and the trade settings are read as numbers.
  for (auto* field : {&ui.up_p,           &ui.die_p,      &ui.up_suofang,  &ui.die_suofang,
                      &ui.up_pingyi,      &ui.die_pingyi, &ui.pi1,         &ui.pi2,
                      &ui.fangda2,        &ui.fangda3,    &ui.minjuli_txt, &ui.gaokai_juli_txt,
                      &ui.dikai_juli_txt, &ui.dang1,      &ui.dang2,       &ui.dang3,
                      &ui.timeout1,       &ui.timeout2,   &ui.timeout3,    &ui.duoyifen_txt}) {
    EXPECT_TRUE(base::read_float(field->text())) << field->objectName();
  }
  for (auto* field : {&ui.gaokai_chouma_txt, &ui.dikai_chouma_txt, &ui.kongnum, &ui.duonum,
                      &ui.shuliang, &ui.shangyibi_txt}) {
    EXPECT_TRUE(base::read_int(field->text())) << field->objectName();
  }
  EXPECT_EQ(ui.kongnum.text(), "-10000");
  EXPECT_EQ(ui.duonum.text(), "10000");
  EXPECT_EQ(ui.trade_xyzhou.text(), "x");
  EXPECT_FALSE(ui.wanggename_txt.text().empty());
  EXPECT_FALSE(ui.lanindex.text().empty());
  // Offsets shorter than four characters are ignored by the A-share quote pass.
  EXPECT_GE(ui.duoyifen_txt.text().size(), 4U);
}

class MyUiWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    gui_test::qt_app();
    window = gui::load_window(my_ui());
  }

  // The widget's rectangle in window coordinates.
  QRect place(const QWidget& widget) const {
    return QRect(widget.mapTo(window.get(), QPoint(0, 0)), widget.size());
  }

  std::unique_ptr<QWidget> window;
};

TEST_F(MyUiWindow, QtBuildsAWidgetOfTheRightKindForEveryModel) {
  EXPECT_EQ(window->windowTitle(), "zolvane");
  form::Ui ui;
  EXPECT_NO_THROW(gui::UiBinding(ui, *window));
}

TEST_F(MyUiWindow, GridSettingsShowOnlyInTheTallWindow) {
  form::Ui ui;
  ui.forEach([&](form::Widget& model) {
    const auto* widget = window->findChild<QWidget*>(QString::fromStdString(model.objectName()));
    ASSERT_NE(widget, nullptr) << model.objectName();
    const QRect rect = place(*widget);
    EXPECT_TRUE(QRect(0, 0, 608, 540).contains(rect)) << model.objectName();
    if (kGridSettings.count(model.objectName())) {
      EXPECT_GE(rect.top(), 417) << model.objectName();
    } else {
      EXPECT_LE(rect.bottom(), 416) << model.objectName();
    }
  });
}

// Widgets placed by hand can overlap unnoticed; within each group, tab page or the window
// itself, no two widgets may share a pixel, and each lies inside its container.
TEST_F(MyUiWindow, NoWidgetCoversAnother) {
  window->resize(608, 540);
  window->show();
  const auto check = [](const QWidget& container) {
    const auto children = container.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < children.size(); ++i) {
      const QRect a = children[i]->geometry();
      EXPECT_TRUE(container.rect().contains(a))
          << children[i]->objectName().toStdString() << " leaves its container";
      for (int j = i + 1; j < children.size(); ++j) {
        EXPECT_FALSE(a.intersects(children[j]->geometry()))
            << children[i]->objectName().toStdString() << " covers "
            << children[j]->objectName().toStdString();
      }
    }
  };
  gui_test::settle();
  check(*window);
  for (const auto* group : window->findChildren<QGroupBox*>()) check(*group);
  for (auto* tabs : window->findChildren<QTabWidget*>()) {
    for (int i = 0; i < tabs->count(); ++i) {
      // A page gets its size when it is shown.
      tabs->setCurrentIndex(i);
      gui_test::settle();
      check(*tabs->widget(i));
    }
  }
}

}  // namespace

namespace {

// A log line about a field's text names the field as the window labels it: every field that
// is read as a number has a label on its row, left of it.
TEST(MyUi, NumberFieldsAreNamedByTheirLabels) {
  form::Ui ui;
  form::load_ui_file(my_ui(), ui);
  EXPECT_EQ(ui.up_p.caption(), "卖p");
  EXPECT_EQ(ui.shuliang.caption(), "数量");
  EXPECT_EQ(ui.x_pianyi.caption(), "买一偏x");
  EXPECT_EQ(ui.jijia_txt.caption(), "基价");
  std::string unnamed;
  ui.forEach([&](form::Widget& w) {
    const auto* edit = dynamic_cast<form::LineEdit*>(&w);
    if (edit && edit->caption() == edit->objectName()) unnamed += " " + edit->objectName();
  });
  EXPECT_EQ(unnamed, "");
}

}  // namespace
