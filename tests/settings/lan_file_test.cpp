/*
 * Takes the two rows of the lot table through a CSV file and back. save_lan joins row 0 into the
 * field sellchouma and row 1 into buychouma, and read_shown_lot_rows splits them at the commas and
 * fills the table again. Both find the file by the market, the stock code and lanindex, so these
 * have to be set before either call. A refused save or read logs its reason and leaves the file or
 * the table as it was.
 */
#include <gtest/gtest.h>

#include "control/shown_settings.h"
#include "settings/save_zhongjie.h"
#include "settings_fixture.h"

namespace {

using settings::save_zhongjie;
using settings_test::Fixture;
using Cells = std::vector<std::optional<std::string>>;

// The 3 is the index that LanFile sets.
const std::string kFile = "data/A股/chouma/600000/3.txt";

// Needs at least as many entries in buy as in sell, whose size sets the columns. The count goes
// through 0 so that no cell of an earlier call remains where an entry has no value.
void show_rows(Fixture& f, const Cells& sell, const Cells& buy) {
  auto& tb = f.form.ui.lan_tb;
  tb.setColumnCount(0);
  tb.setColumnCount(static_cast<int>(sell.size()));
  for (std::size_t c = 0; c < sell.size(); ++c) {
    if (sell[c]) tb.setItem(0, static_cast<int>(c), *sell[c]);
    if (buy[c]) tb.setItem(1, static_cast<int>(c), *buy[c]);
  }
}

Cells row(const Fixture& f, int r) {
  Cells cells;
  for (int c = 0; c < f.form.ui.lan_tb.columnCount(); ++c)
    cells.push_back(f.form.ui.lan_tb.item(r, c));
  return cells;
}

// Each test gets its own object, and with it an empty log.
struct LanFile : ::testing::Test {
  LanFile() { f.form.ui.lanindex.setText("3"); }
  Fixture f;
};

// The header line takes 20 + 2 bytes and the record 9 + 1 + 9 + 2, which makes 43.
TEST_F(LanFile, WorkedExampleIsFortyThreeBytes) {
  show_rows(f, {"1", "2", "3"}, {"4", "5", "6"});
  save_zhongjie().save_lan(f.form);
  EXPECT_EQ(f.folder.read(kFile), "sellchouma,buychouma\r\n\"1, 2, 3\",\"4, 5, 6\"\r\n");
  EXPECT_EQ(f.folder.read(kFile).size(), 43u);
  EXPECT_TRUE(f.log().empty());
}

// Saving trims each cell before joining with ", ". Without that, " 1.0_100" as read back would
// gain another blank with each round.
TEST_F(LanFile, SaveReadSaveWritesTheSameBytes) {
  show_rows(f, {" 1.2_100 ", "1.0_100"}, {"-1.2_100", "-1.0_100"});
  save_zhongjie().save_lan(f.form);
  const std::string first = f.folder.read(kFile);
  // Other content in the table, so that the rows checked below can only come from the file.
  show_rows(f, {"x"}, {"y"});
  control::read_shown_lot_rows(f.form);
  // The blank after each separator stays with the next cell.
  EXPECT_EQ(row(f, 0), (Cells{"1.2_100", " 1.0_100"}));
  EXPECT_EQ(row(f, 1), (Cells{"-1.2_100", " -1.0_100"}));
  EXPECT_EQ(f.form.ui.lan_tb.horizontalHeaderLabels(), (std::vector<std::string>{"0", "1"}));
  save_zhongjie().save_lan(f.form);
  EXPECT_EQ(f.folder.read(kFile), first);
}

// A field is quoted only when it holds a comma, so one column gives a bare 7,8. An empty cell
// between others comes back as the blank of its separator.
TEST_F(LanFile, OneColumnAndEmptyCells) {
  struct Case {
    Cells sell, buy;
    std::string record;
    Cells sell_back, buy_back;
  };
  const Case cases[] = {
      {{"7"}, {"8"}, "7,8\r\n", {"7"}, {"8"}},
      {{""}, {""}, ",\r\n", {""}, {""}},
      {{"1", "", "3"},
       {"4", "5", "6"},
       "\"1, , 3\",\"4, 5, 6\"\r\n",
       {"1", " ", " 3"},
       {"4", " 5", " 6"}},
  };
  for (const Case& c : cases) {
    show_rows(f, c.sell, c.buy);
    save_zhongjie().save_lan(f.form);
    EXPECT_EQ(f.folder.read(kFile), "sellchouma,buychouma\r\n" + c.record);
    control::read_shown_lot_rows(f.form);
    EXPECT_EQ(row(f, 0), c.sell_back);
    EXPECT_EQ(row(f, 1), c.buy_back);
  }
  EXPECT_TRUE(f.log().empty());
}

// An item with empty text can be saved, a cell without an item can't. A comma inside a cell is
// refused because reading would split it: "2,5" would come back as two cells.
TEST_F(LanFile, RefusedSavesLogOneLineAndWriteNothing) {
  struct Case {
    const char* name;
    std::string code;
    Cells sell, buy;
    std::string line;
  };
  const Case cases[] = {
      {"code still 0", "0", {"1"}, {"2"}, "save_data1.save_lan_tb2,1股票代码不能为空"},
      {"no column", "600000", {}, {}, "save_data1.save_lan_tb2,揽表格为空不能保存"},
      {"cell without item",
       "600000",
       {"1", std::nullopt},
       {"2", "3"},
       "save_data1.save_lan_tb2,揽表格有空单元格不能保存"},
      {"cell with a comma",
       "600000",
       {"1"},
       {"2,5"},
       "save_data1.save_lan_tb2,揽表格单元格不能含逗号:2,5"},
  };
  // A fresh fixture for each case, since the log and the folders must show this save alone.
  for (const Case& c : cases) {
    Fixture g;
    g.form.ui.lanindex.setText("3");
    g.form.code = c.code;
    show_rows(g, c.sell, c.buy);
    save_zhongjie().save_lan(g.form);
    EXPECT_EQ(g.log(), std::vector<std::string>{c.line}) << c.name;
    EXPECT_FALSE(g.has("data/A股/chouma")) << c.name;
  }
}

// The log is not cleared between the five reads, so the expected lines stand in call order. A
// record without both fields gives two lines: one for the record, one for a file with nothing
// usable.
TEST_F(LanFile, ReadRefusalsLeaveTheTable) {
  show_rows(f, {"a"}, {"b"});
  f.form.ui.lanindex.setText("");
  control::read_shown_lot_rows(f.form);
  f.form.ui.lanindex.setText("9");
  control::read_shown_lot_rows(f.form);
  f.folder.write("data/A股/chouma/600000/9.txt", "sellchouma,buychouma\r\n");
  control::read_shown_lot_rows(f.form);
  f.folder.write("data/A股/chouma/600000/9.txt", "sell,buychouma\r\n1,2\r\n");
  control::read_shown_lot_rows(f.form);
  f.folder.write("data/A股/chouma/600000/9.txt", "sellchouma,buychouma\r\n1\r\n");
  control::read_shown_lot_rows(f.form);
  const std::string none = f.no_record("save_data1.read_lan2", "data/A股/chouma/600000/9.txt");
  EXPECT_EQ(f.log(),
            (std::vector<std::string>{"save_data1.read_lan2,揽索引不能为空",
                                      "save_data1.read_lan2,读取路径不存在", none,
                                      "save_data1.read_lan2,记录缺少sellchouma或buychouma", none,
                                      "save_data1.read_lan2,记录缺少sellchouma或buychouma", none}));
  EXPECT_EQ(row(f, 0), Cells{"a"});
  EXPECT_EQ(row(f, 1), Cells{"b"});
}

// Each record replaces the one shown before it, so of the three only "7,8" and "9" remain. The
// comma alone separates cells; the blank that saving adds is not required.
TEST_F(LanFile, SeveralRecordsAreShownInTurnAndTheLastStays) {
  f.folder.write(kFile,
                 "\xEF\xBB\xBF"
                 "sellchouma,buychouma\nbuy,x\n\"1,2,3\",\"4,5,6\"\n\"7,8\",\"9\"\n");
  control::read_shown_lot_rows(f.form);
  // The last record's second row is one entry short: its cell is shown empty.
  EXPECT_EQ(row(f, 0), (Cells{"7", "8"}));
  EXPECT_EQ(row(f, 1), (Cells{"9", ""}));
  EXPECT_TRUE(f.log().empty());
}

}  // namespace
