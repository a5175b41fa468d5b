// The point and size tables on the tabs under the manual panel, filled from the shipped files
// as 读取 fills them, at the window's own size: a trader checks the measured points and sizes
// there, and a row under a scroll bar or a title cut short hides what was typed.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <string>

#include "form/ui_file.h"
#include "gui/ui_binding.h"
#include "gui/window_loader.h"
#include "qt_app.h"
#include "settings/save_data1.h"
#include "support/program_folder.h"
#include "support/test_form.h"
#include "views/show_data1.h"

namespace {

using gui_test::settle;

class ShippedTables : public ::testing::Test {
 protected:
  void SetUp() override {
    gui_test::qt_app();
    const auto my_ui = testing_support::source_dir() / "my.ui";
    form::load_ui_file(my_ui, form.ui);
    window = gui::load_window(my_ui);
    binding = std::make_unique<gui::UiBinding>(form.ui, *window);
    window->resize(608, 417);
    window->show();
    settle();
  }
  void TearDown() override {
    binding.reset();
    window.reset();
  }

  // The table's page brought to the front, as a click on its tab does.
  QTableWidget& shown(const char* name) {
    auto* table = window->findChild<QTableWidget*>(name);
    window->findChild<QTabWidget*>("tables_tab")->setCurrentWidget(table->parentWidget());
    settle();
    return *table;
  }

  // Read from the shipped data folder, which nothing here writes.
  testing_support::TestForm form{testing_support::source_dir()};
  std::unique_ptr<QWidget> window;
  std::unique_ptr<gui::UiBinding> binding;
};

// Every row lies whole inside the visible area, above any scroll bar.
void expect_rows_whole(const QTableWidget& table, const std::string& what) {
  const int visible = table.viewport()->height();
  for (int r = 0; r < table.rowCount(); ++r) {
    EXPECT_LE(table.rowViewportPosition(r) + table.rowHeight(r), visible)
        << what << ": row " << r + 1 << " of " << table.rowCount() << " is cut, " << visible
        << " pixels show below the header";
  }
}

// Every column title has the room its text needs; an elided title ends in "…".
void expect_titles_whole(const QTableWidget& table, const std::string& what) {
  const QHeaderView& header = *table.horizontalHeader();
  EXPECT_GE(header.height(), header.sizeHint().height()) << what;
  for (int c = 0; c < table.columnCount(); ++c) {
    EXPECT_GE(header.sectionSize(c), header.sectionSizeHint(c))
        << what << ": the title of column " << c + 1 << " is cut";
  }
}

// Runs `check` on the tables of each shipped market and resolution, named for its messages.
template <typename Check>
void for_each_shipped(Check&& check) {
  for (const char* market : {"A股", "港股", "美股"}) {
    for (const char* resolution : {"3440_1440", "2560_1440", "1920_1080"}) {
      check(market, resolution, std::string(market) + " " + resolution);
    }
  }
}

TEST_F(ShippedTables, ThePointTableShowsEveryRowAndColumnWholeWithoutScrolling) {
  for_each_shipped([&](const char* market, const char* resolution, const std::string& what) {
    const auto df = settings::save_data1().read_point_csv2(form, market, resolution);
    ASSERT_EQ(df.rows(), 4U) << what;
    views::show_data1().show_point_totable2(form, df);
    settle();
    const QTableWidget& table = shown("point_tb");
    EXPECT_FALSE(table.horizontalScrollBar()->isVisible()) << what;
    EXPECT_FALSE(table.verticalScrollBar()->isVisible()) << what;
    int columns = 0;
    for (int c = 0; c < table.columnCount(); ++c) columns += table.columnWidth(c);
    EXPECT_LE(columns, table.viewport()->width()) << what;
    expect_rows_whole(table, what);
    expect_titles_whole(table, what);
  });
}

// Its seven columns are wider than the page: the row stays whole above the scroll bar, and
// every title whole where the bar brings it.
TEST_F(ShippedTables, TheSizeTableShowsItsRowAndEveryTitleWhole) {
  for_each_shipped([&](const char* market, const char* resolution, const std::string& what) {
    const auto df = settings::save_data1().read_jubin_size2(form, market, resolution);
    ASSERT_EQ(df.rows(), 1U) << what;
    views::show_data1().show_size_totable2(form, df);
    settle();
    const QTableWidget& table = shown("size_tb");
    expect_rows_whole(table, what);
    expect_titles_whole(table, what);
  });
}

}  // namespace
