// The settings files as the save and read buttons use them: what a save stores, a read puts back
// into exactly the widgets it was taken from, and a name that would leave the data folder is
// refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/text.h"
#include "e2e/driver_test.h"
#include "e2e/script_runner.h"

namespace {

using e2e::run_script;
using Shown = std::map<std::string, std::string>;

// The dumps of one run, in order; the log's text is left out, since every handler may add to it.
std::vector<Shown> dumps(const std::string& out) {
  std::vector<Shown> all;
  std::string one;
  // Lines are gathered until the one that begins with window=, which closes a dump. The loop
  // relies on that line coming last in each dump: a widget printed after it would be counted into
  // the next one, and text after the final window line is dropped.
  for (const auto& line : e2e::lines(out)) {
    one += line + "\n";
    if (line.rfind("window=", 0) == 0) {
      all.push_back(e2e::parse_dump(one));
      all.back().erase("messbox");
      one.clear();
    }
  }
  return all;
}

// The widgets whose shown values differ between two dumps.
std::vector<std::string> changed(const Shown& a, const Shown& b) {
  std::vector<std::string> names;
  // Only the names of the first dump are walked. A widget missing from the second counts as
  // changed, while one that only the second has goes unnoticed. The names come out in the map's
  // sorted order, so a test can compare the result with a list written in that order.
  for (const auto& [name, value] : a) {
    const auto other = b.find(name);
    if (other == b.end() || other->second != value) names.push_back(name);
  }
  return names;
}

class Settings : public e2e::DriverTest {
 protected:
  // This hides the base class's run, so the call inside has to be qualified; without DriverTest::
  // it would call itself.
  std::vector<Shown> run(const std::string& script) const { return dumps(DriverTest::run(script)); }
};

TEST_F(Settings, GridSettingsComeBackIntoTheFourteenFields) {
  // Three dumps are taken: as saved, after every field but the name is overwritten with 9, and
  // after the read. The overwriting matters, since a read that did nothing would otherwise pass.
  // The set of die_pingyi without a value tests that an empty field comes back empty.
  const auto shown =
      run("set wanggename_txt 网格 A\nset fangda2 1.25\nset fangda3 2.5\nset minjuli_txt 0.3\n"
          "set choumafangda 2\nset up_p 1.1\nset die_p 2.2\nset up_pingyi 3\nset die_pingyi\n"
          "set up_suofang 0.15\nset die_suofang 0.25\nset pi1 0.5\nset pi2 1.5\n"
          "set chouma 100,200,300\n"
          "click savewangge_btn\ndump\n"
          "set fangda2 9\nset fangda3 9\nset minjuli_txt 9\nset choumafangda 9\nset up_p 9\n"
          "set die_p 9\nset up_pingyi 9\nset die_pingyi 9\nset up_suofang 9\nset die_suofang 9\n"
          "set pi1 9\nset pi2 9\nset chouma 9\ndump\n"
          "click readwangge_btn\ndump\n");
  ASSERT_EQ(shown.size(), 3u);
  // Fourteen fields are saved but 13 differ: wanggename_txt is left alone, because the read takes
  // the file name from it. The count also proves that each of the other fields really was
  // overwritten.
  EXPECT_EQ(changed(shown[0], shown[1]).size(), 13u);
  EXPECT_EQ(changed(shown[0], shown[2]), std::vector<std::string>{});
  // The lots hold commas themselves, so the writer has to quote them as one cell. The emptied
  // die_pingyi is the nothing between 3 and 0.15, which keeps the later columns under their
  // headings.
  EXPECT_EQ(folder.read("data/A股/shezhi/600000/网格 A.txt"),
            "fangda2,fangda3,minjuli_txt,choumafangda,up_p,die_p,up_pingyi,die_pingyi,"
            "up_suofang,die_suofang,pi1,pi2,chouma,wanggename_txt\r\n"
            "1.25,2.5,0.3,2,1.1,2.2,3,,0.15,0.25,0.5,1.5,\"100,200,300\",网格 A\r\n");
}

TEST_F(Settings, TradeSettingsComeBackIntoTheirFieldsAndCheckBoxes) {
  const auto shown =
      run("set lanindex 2\ncheck zidin_ 1\ncheck zonggutest_cb 1\nset zidinjia 10.55\n"
          "set close 10.2\nset dang1 0.02\nset dang2 0.04\nset dang3 0.08\nset timeout1 90\n"
          "set timeout2 45\nset timeout3 20\nset kongnum -600\nset duonum 800\n"
          "set sellge_juli 0.7\nset buyge_juli -0.9\nset gaokai_juli_txt 3.1\n"
          "set dikai_juli_txt -3.1\n"
          "click savegezi\ndump\n"
          "check zidin_ 0\ncheck zonggutest_cb 0\nset zidinjia 1\nset close 1\nset dang1 1\n"
          "set dang2 1\nset dang3 1\nset timeout1 1\nset timeout2 1\nset timeout3 1\n"
          "set kongnum 1\nset duonum 1\nset sellge_juli 1\nset buyge_juli 1\n"
          "set gaokai_juli_txt 1\nset dikai_juli_txt 1\ndump\n"
          "click readgezi\ndump\n");
  ASSERT_EQ(shown.size(), 3u);
  // Two check boxes and fourteen text fields. lanindex keeps its 2 throughout, since it names the
  // file for both the save and the read.
  EXPECT_EQ(changed(shown[0], shown[1]).size(), 16u);
  EXPECT_EQ(changed(shown[0], shown[2]), std::vector<std::string>{});
  // Some columns are not called after their widgets: zonggutest_cb is stored under zonggu,
  // sellge_juli and buyge_juli under zidin_upjuli and zidin_diejuli, and gaokai_juli_txt and
  // dikai_juli_txt under shangxian and xiaxian. Renaming a widget must not rename its column.
  EXPECT_EQ(folder.read("data/A股/shezhi/600000/2.txt"),
            "zidin_,zonggu,zidinjia,close,dang1,dang2,dang3,timeout1,timeout2,timeout3,kongnum,"
            "duonum,zidin_upjuli,zidin_diejuli,shangxian,xiaxian\r\n"
            "True,True,10.55,10.2,0.02,0.04,0.08,90,45,20,-600,800,0.7,-0.9,3.1,-3.1\r\n");
}

// The lot table as the lot-row reader shows it: every cell after a row's first keeps the blank
// that the save wrote after each comma.
std::string as_read_back(const std::string& shown_table) {
  std::vector<std::string> rows = base::split(shown_table, " | ");
  // Row 0 is the line of column headings, which the reader does not change, so the loop starts at
  // 1. A row shown as 0.59_100,0.61_100 becomes 0.59_100, 0.61_100.
  for (std::size_t r = 1; r < rows.size(); ++r) {
    rows[r] = base::join(base::split(rows[r], ","), ", ");
  }
  return base::join(rows, " | ");
}

TEST_F(Settings, LotRowsComeBackIntoTheLotTable) {
  // Without the HK/US client the refresh fills the lot table and starts no loop.
  const auto shown =
      run("select quanshang_combox 1\nclick shuaxinxianjia\nset lanindex 3\nclick savelan_btn\n"
          "dump\nset fangda2 3\nclick shuaxinxianjia\ndump\nclick readlan_btn\ndump\n"
          "set lanindex 4\nclick savelan_btn\n");
  ASSERT_EQ(shown.size(), 3u);
  const std::string saved = shown[0].at("lan_tb");
  // The later checks build on this text, so the test stops here if the refresh left the table
  // without its twelve columns or its first lot.
  ASSERT_EQ(saved.rfind("0,1,2,3,4,5,6,7,8,9,10,11 | 0.59_100,", 0), 0u) << saved;
  // The new fangda2 has to alter the lots, or the read that follows would have nothing to undo.
  EXPECT_EQ(changed(shown[0], shown[1]), (std::vector<std::string>{"fangda2", "lan_tb"}));
  // The comparison is with the second dump, not the first: the read restores the table alone and
  // leaves fangda2 at 3.
  EXPECT_EQ(changed(shown[1], shown[2]), std::vector<std::string>{"lan_tb"});
  EXPECT_EQ(shown[2].at("lan_tb"), as_read_back(saved));

  const auto rows = base::split(saved, " | ");
  // Each table row is stored as a single quoted cell, because its lots are separated by commas.
  const auto field = [](const std::string& row) {
    return "\"" + base::join(base::split(row, ","), ", ") + "\"";
  };
  const std::string file = folder.read("data/港股/chouma/00700/3.txt");
  EXPECT_EQ(file,
            "sellchouma,buychouma\r\n" + field(rows.at(1)) + "," + field(rows.at(2)) + "\r\n");
  // Saving what was read back writes the same bytes.
  EXPECT_EQ(folder.read("data/港股/chouma/00700/4.txt"), file);
}

TEST_F(Settings, PointAndSizeTablesComeBackIntoTheirTables) {
  // The resolution has no tables yet: the window keeps showing the last ones read.
  std::filesystem::remove(folder / "data/A股/point/1920_1080.csv");
  std::filesystem::remove(folder / "data/A股/size/1920_1080.csv");
  // The saves write the removed files anew from the tables still on show. The detour through the
  // second market then puts other tables into the window, so the last dump can match the first
  // only if the new files are really read.
  const auto shown =
      run("select xitong_combox 2\ndump\nclick savepoint_btn\nclick savesize_btn\n"
          "select quanshang_combox 1\nclick readpoint_btn\nclick readsize_btn\ndump\n"
          "select quanshang_combox 0\nclick readpoint_btn\nclick readsize_btn\ndump\n");
  ASSERT_EQ(shown.size(), 3u);
  // Changing the market alters other widgets too, at least its own combo box, so the two tables
  // are looked for among the changes instead of being compared with an exact list.
  const auto tables_changed = changed(shown[0], shown[1]);
  EXPECT_NE(std::find(tables_changed.begin(), tables_changed.end(), "point_tb"),
            tables_changed.end());
  EXPECT_NE(std::find(tables_changed.begin(), tables_changed.end(), "size_tb"),
            tables_changed.end());
  EXPECT_EQ(changed(shown[0], shown[2]), std::vector<std::string>{});
  // The tables read from the other resolution's files are written back byte for byte.
  EXPECT_EQ(folder.read("data/A股/point/1920_1080.csv"),
            folder.read("data/A股/point/2560_1440.csv"));
  EXPECT_EQ(folder.read("data/A股/size/1920_1080.csv"), folder.read("data/A股/size/2560_1440.csv"));
}

TEST_F(Settings, CodeListComesBackIntoTheCodeTableAndComboBox) {
  // The list is untidy on purpose: CRLF line ends, blanks around the second entry and no line end
  // after the last. The window shows the entries trimmed, and the save writes them with plain LF
  // and a final line end.
  folder.write("data/A股/code/codelist.txt",
               "1_600000_浦发银行\r\n  2_000001_平安银行 \r\n3_600519_贵州茅台");
  const auto shown =
      run("dump\nclick savecode_btn\nselect quanshang_combox 1\ndump\n"
          "select quanshang_combox 0\nclick readcode_btn\ndump\n");
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].at("chuangkou_combox"),
            "0 1_600000_浦发银行 [1_600000_浦发银行|2_000001_平安银行|3_600519_贵州茅台]");
  EXPECT_NE(changed(shown[0], shown[1]), std::vector<std::string>{});
  EXPECT_EQ(changed(shown[0], shown[2]), std::vector<std::string>{});
  EXPECT_EQ(folder.read("data/A股/code/codelist.txt"),
            "1_600000_浦发银行\n2_000001_平安银行\n3_600519_贵州茅台\n");
}

TEST_F(Settings, NamesThatWouldLeaveTheDataFolderAreRefusedWithOneLine) {
  struct Case {
    const char* script;
    const char* log;
  };
  // In the HK market the refresh fills the lot table, so that its save gets to the name.
  const char* lot_table = "select quanshang_combox 1\nclick shuaxinxianjia\n";
  // The refresh adds this line to the log before the refusal, so the runs that need a lot table
  // expect it first. That is why they have a loop of their own.
  const char* no_panel = "ui.shuaxinprice_click,窗口1 句柄不能为空\n";
  const Case cases[] = {
      {"set wanggename_txt ..\\x\nclick savewangge_btn\n",
       "save_data1.save_wangge2,名称不能用作文件名:..\\x\n"},
      {"set wanggename_txt a/b\nclick savewangge_btn\n",
       "save_data1.save_wangge2,名称不能用作文件名:a/b\n"},
      {"set wanggename_txt ..\nclick savewangge_btn\n",
       "save_data1.save_wangge2,名称不能用作文件名:..\n"},
      {"set wanggename_txt ..\\x\nclick readwangge_btn\n",
       "save_data1.read_wangge2,名称不能用作文件名:..\\x\n"},
      {"set lanindex CON\nclick savegezi\n", "save_data1.save_shezhi2,名称不能用作文件名:CON\n"},
      {"set lanindex lpt1.txt\nclick savegezi\n",
       "save_data1.save_shezhi2,名称不能用作文件名:lpt1.txt\n"},
      {"set lanindex CON\nclick readgezi\n", "save_data1.read_shezhi2,名称不能用作文件名:CON\n"},
      {"set lanindex a/b\nclick readlan_btn\n", "save_data1.read_lan2,名称不能用作文件名:a/b\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // The listing is taken anew for each case, as all of them share one folder. Comparing it
    // afterwards shows that a refused name leaves neither a file nor a new subfolder behind; it
    // compares paths, not contents.
    const auto before = e2e::entries_below(folder.path());
    const auto result = run_script(folder.path(), std::string(c.script) + "log\n");
    // A refusal is an ordinary line in the log, not an error of the driver, which runs on to the
    // log command and ends with 0.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, c.log);
    EXPECT_EQ(e2e::entries_below(folder.path()), before);
  }
  for (const char* name : {"CON", "..\\x", "a/b"}) {
    SCOPED_TRACE(name);
    const auto before = e2e::entries_below(folder.path());
    const auto result = run_script(folder.path(), std::string(lot_table) + "set lanindex " + name +
                                                      "\nclick savelan_btn\nlog\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out,
              std::string(no_panel) + "save_data1.save_lan_tb2,名称不能用作文件名:" + name + "\n");
    EXPECT_EQ(e2e::entries_below(folder.path()), before);
  }
}

}  // namespace
