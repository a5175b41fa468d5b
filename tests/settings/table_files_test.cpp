/*
 * Checks how the point and size table widgets are stored as CSV files and come back. A save writes
 * the shown widget to the market's point or size folder, in a file named by the resolution;
 * save_data1 reads that file into a base::Table, and the control functions read it and show it in
 * the widget. Unusable input ends in an empty table, mostly with a log line, and leaves the shown
 * table alone. The last test reads the shipped tables.
 */
#include <gtest/gtest.h>

#include "control/shown_settings.h"
#include "settings/save_data1.h"
#include "settings/save_zhongjie.h"
#include "settings_fixture.h"

namespace {

using settings::save_data1;
using settings::save_zhongjie;
using settings_test::fill;
using settings_test::Fixture;

const std::vector<std::string> kPointTitles = {"分辨率", "基坐标", "偏移", "行高"};
constexpr std::string_view kBom = "\xEF\xBB\xBF";

TEST(PointTable, FileBytesAreBomHeaderAndQuotedRectanglesWithCrLf) {
  Fixture f;
  fill(f.form.ui.point_tb, kPointTitles, {{"A1", "10,20,30,40", "5,0,5,0", "26"}});
  save_zhongjie().save_point_csv(f.form);
  EXPECT_EQ(f.folder.read("data/A股/point/2560_1440.csv"),
            std::string(kBom) + "分辨率,基坐标,偏移,行高\r\nA1,\"10,20,30,40\",\"5,0,5,0\",26\r\n");

  const base::Table table = save_data1().read_point_csv2(f.form, "A股", "2560_1440");
  ASSERT_EQ(table.rows(), 1u);
  // A BOM left in place would stick to the first column name and break this comparison.
  EXPECT_EQ(table.columns(), kPointTitles);
  EXPECT_EQ(table.at(0, 1), "10,20,30,40");
  EXPECT_EQ(table.at(0, 3), "26");
  EXPECT_TRUE(f.log().empty());
}

TEST(PointTable, EmptyCellsAreWrittenNullAndReadBackMissingWhileBlanksStay) {
  Fixture f;
  // The first cell has no item and the second an empty text; both are written as NULL and cannot
  // be told apart afterwards. Blanks are neither trimmed nor quoted.
  fill(f.form.ui.point_tb, kPointTitles, {{std::nullopt, "", "  ", " 7 "}});
  save_zhongjie().save_point_csv(f.form);
  EXPECT_EQ(f.folder.read("data/A股/point/2560_1440.csv"),
            std::string(kBom) + "分辨率,基坐标,偏移,行高\r\nNULL,NULL,  , 7 \r\n");
  const base::Table table = save_data1().read_point_csv2(f.form, "A股", "2560_1440");
  EXPECT_EQ(table.row(0), (base::Table::Row{std::nullopt, std::nullopt, "  ", " 7 "}));
}

TEST(PointTable, SaveReadShowRestoresTheWidgetExactly) {
  Fixture f;
  auto& tb = f.form.ui.point_tb;
  fill(tb, kPointTitles,
       {{"底仓框", "8, 34, 58, 58", "176, 0, 170, 0", "26"},
        {"成交框", "he said \"x\"", std::nullopt, "20"},
        {"委托框", "1,2,3,4", "0,0,0,0", "20"},
        {"盘口价", "154,89,94,110", "0,0,0,0", "20"}});
  save_zhongjie().save_point_csv(f.form);
  const std::string shown_before = tb.describe();
  // With the widget emptied, its rows and columns have to come from the file.
  tb.setRowCount(0);
  tb.setColumnCount(0);

  const base::Table table = control::read_shown_point_table(f.form);
  EXPECT_EQ(table.rows(), 4u);
  EXPECT_EQ(table.at(1, 1), "he said \"x\"");
  // The cell that had no item comes back as the text of a missing value, which a second save
  // writes as missing again.
  EXPECT_EQ(tb.item(1, 2), "NULL");
  tb.setItem(1, 2, "");
  EXPECT_EQ(tb.describe(), shown_before);
  const std::string first = f.folder.read("data/A股/point/2560_1440.csv");
  save_zhongjie().save_point_csv(f.form);
  EXPECT_EQ(f.folder.read("data/A股/point/2560_1440.csv"), first);
}

TEST(PointTable, MissingFileLogsBothLinesAndKeepsTheShownTable) {
  Fixture f;
  fill(f.form.ui.point_tb, kPointTitles, {{"x", "1,2,3,4", "0,0,0,0", "20"}});
  const std::string shown = f.form.ui.point_tb.describe();
  // xitong names the file, so the read now looks for 800_600.csv, which does not exist. The reader
  // logs the first line, the display the second.
  f.form.xitong = "800_600";
  const base::Table table = control::read_shown_point_table(f.form);
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(f.log(), (std::vector<std::string>{"save.data1.read_point_csv2:读取路径不存在",
                                               "show_data1.show_point_totable:df为空"}));
  EXPECT_EQ(f.form.ui.point_tb.describe(), shown);

  // A save then writes the shown table under the new resolution.
  save_zhongjie().save_point_csv(f.form);
  EXPECT_TRUE(f.has("data/A股/point/800_600.csv"));
}

TEST(PointTable, HandEditedFilesReadAsFarAsTheyGo) {
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t rows;
    std::size_t cols;
  };
  // The header sets the width: "1,2,3" under "a,b" loses its 3, and "1" under "a,b,c" is filled up
  // to three cells. Without a record the columns go too, so "header only" expects 0 and 0.
  const Case cases[] = {
      {"no BOM, LF line ends", "a,b\n1,2\n", 1, 2},
      {"no final line end", "a,b\r\n1,2", 1, 2},
      {"extra field is dropped", "a,b\r\n1,2,3\r\n", 1, 2},
      {"short record is padded", "a,b,c\r\n1\r\n", 1, 3},
      {"unclosed quote", "a,b\r\n\"1,2\r\n", 1, 2},
      {"header only", "a,b\r\n", 0, 0},
      {"zero bytes", "", 0, 0},
      {"BOM only", std::string(kBom), 0, 0},
  };
  for (const Case& c : cases) {
    // A new Fixture per case starts with an empty log, so the lines compared below belong to this
    // case alone.
    Fixture f;
    f.folder.write("data/A股/point/2560_1440.csv", c.bytes);
    const base::Table table = save_data1().read_point_csv2(f.form, "A股", "2560_1440");
    EXPECT_EQ(table.rows(), c.rows) << c.name;
    EXPECT_EQ(table.cols(), c.cols) << c.name;
    EXPECT_EQ(table.empty(), c.rows == 0) << c.name;
    const auto lines = table.empty()
                           ? std::vector<std::string>{f.no_record("save_data1.read_point_csv2",
                                                                  "data/A股/point/2560_1440.csv")}
                           : std::vector<std::string>{};
    EXPECT_EQ(f.log(), lines) << c.name;
  }
}

TEST(PointTable, NanAndNullAndEmptyFieldsAreMissing) {
  Fixture f;
  // Reading accepts three spellings of a missing value, though a save writes only NULL.
  f.folder.write("data/A股/point/2560_1440.csv", "a,b,c,d\r\nnan,NULL,,x\r\n");
  const base::Table table = save_data1().read_point_csv2(f.form, "A股", "2560_1440");
  EXPECT_EQ(table.row(0), (base::Table::Row{std::nullopt, std::nullopt, std::nullopt, "x"}));
}

TEST(PointTable, UnreadableFilesGiveOneLineAndAnEmptyTable) {
  Fixture f;
  // The bytes FF and FE never occur in UTF-8. One bad record rejects the whole file, its valid
  // header included.
  f.folder.write("data/A股/point/2560_1440.csv", "a,b\r\n\xFF\xFE,1\r\n");
  EXPECT_TRUE(save_data1().read_point_csv2(f.form, "A股", "2560_1440").empty());
  ASSERT_EQ(f.log().size(), 1u);
  EXPECT_TRUE(f.log()[0].starts_with("save_data1.read_point_csv2,文件不是UTF-8编码:"));

  // A directory exists as a path but cannot be read as a file, so the read-failed line appears
  // instead of the missing-path one.
  std::filesystem::create_directories(f.path("data/A股/point/folder.csv"));
  EXPECT_TRUE(save_data1().read_point_csv2(f.form, "A股", "folder").empty());
  ASSERT_EQ(f.log().size(), 2u);
  EXPECT_TRUE(f.log()[1].starts_with("save_data1.read_point_csv2,读取失败:"));
}

TEST(SizeTable, FileBytesAndRoundTrip) {
  Fixture f;
  auto& tb = f.form.ui.size_tb;
  fill(tb, {"分辨率", "交易", "代码"}, {{"2560", "420,320", ""}, {std::nullopt, "a\"b", "x"}});
  save_zhongjie().save_jubin_size(f.form);
  EXPECT_EQ(
      f.folder.read("data/A股/size/2560_1440.csv"),
      std::string(kBom) + "分辨率,交易,代码\r\n2560,\"420,320\",NULL\r\nNULL,\"a\"\"b\",x\r\n");

  const base::Table table = control::read_shown_size_table(f.form);
  ASSERT_EQ(table.rows(), 2u);
  EXPECT_EQ(table.row(0), (base::Table::Row{"2560", "420,320", std::nullopt}));
  EXPECT_EQ(table.row(1), (base::Table::Row{std::nullopt, "a\"b", "x"}));
  // Only the first row is shown; the second keeps what it held.
  EXPECT_EQ(tb.item(0, 1), "420,320");
  EXPECT_EQ(tb.item(0, 2), "NULL");
  EXPECT_EQ(tb.item(1, 1), "a\"b");
}

TEST(SizeTable, ShortMarketReadsNothingAndShowsTheEmptyTable) {
  Fixture f;
  f.form.ui.quanshang_combox.clear();
  // A market of one character is too short: the reader returns an empty table without a line, and
  // only the display logs. The direct call with an empty market adds nothing, so the count stays
  // 1, and the save creates no data/A.
  f.form.ui.quanshang_combox.addItem("A");
  EXPECT_TRUE(control::read_shown_size_table(f.form).empty());
  EXPECT_EQ(f.log(), std::vector<std::string>{"show_data1.show_point_totable:df为空"});
  EXPECT_TRUE(save_data1().read_jubin_size2(f.form, "", "2560_1440").empty());
  EXPECT_EQ(f.log().size(), 1u);

  save_zhongjie().save_jubin_size(f.form);
  EXPECT_FALSE(f.has("data/A"));
}

TEST(SizeTable, MissingFileLogsTheReadersLineThenTheDisplays) {
  Fixture f;
  // The market is usable here and only the file is missing, so the reader logs as well.
  f.form.xitong = "1_1";
  EXPECT_TRUE(control::read_shown_size_table(f.form).empty());
  EXPECT_EQ(f.log(), (std::vector<std::string>{"save.data1.read_jubin_size2:读取路径不存在",
                                               "show_data1.show_point_totable:df为空"}));
}

TEST(ShippedData, EveryMarketAndResolutionHasItsTablesAndCodeList) {
  Fixture f;
  for (const std::string market : {"A股", "港股", "美股"}) {
    for (const std::string res : {"3440_1440", "2560_1440", "1920_1080"}) {
      const base::Table point = save_data1().read_point_csv2(f.form, market, res);
      EXPECT_EQ(point.columns(), kPointTitles) << market << res;
      // ASSERT rather than EXPECT, because the loop over the row heights below needs rows 0 to 3
      // to exist.
      ASSERT_EQ(point.rows(), 4u) << market << res;
      const base::Table size = save_data1().read_jubin_size2(f.form, market, res);
      ASSERT_EQ(size.cols(), 7u) << market << res;
      ASSERT_EQ(size.rows(), 1u) << market << res;
      // The six control sizes are pairs of whole numbers, all different.
      std::vector<std::string> sizes;
      for (std::size_t c = 1; c <= 6; ++c) {
        // A missing cell becomes "", which has no comma and fails the next check.
        const std::string cell = size.at(0, c).value_or("");
        EXPECT_EQ(std::count(cell.begin(), cell.end(), ','), 1) << cell;
        sizes.push_back(cell);
      }
      // std::unique drops only adjacent repeats, hence the sort; getting the end back means that
      // no two sizes are equal.
      std::sort(sizes.begin(), sizes.end());
      EXPECT_EQ(std::unique(sizes.begin(), sizes.end()), sizes.end()) << market << res;
      for (std::size_t r = 0; r < 4; ++r) {
        // Column 3 is 行高. A missing value counts as 0 and so fails the minimum of 20.
        EXPECT_GE(std::stoi(point.at(r, 3).value_or("0")), 20) << market << res << r;
      }
    }
    // read_code gets no market argument, so the combo has to select it; the indices follow the
    // order in which the fixture adds the markets.
    f.form.ui.quanshang_combox.setCurrentIndex(market == "A股" ? 0 : market == "港股" ? 1 : 2);
    EXPECT_GE(save_zhongjie().read_code(f.form).size(), 2u) << market;
  }
  EXPECT_TRUE(f.log().empty());
}

}  // namespace
