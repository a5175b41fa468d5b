// The window as it opens: selections, button texts, the code list, the lot positions and the
// log; and how the driver refuses what it cannot run.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/text.h"
#include "e2e/script_runner.h"
#include "support/program_folder.h"

namespace {

using e2e::parse_dump;
using e2e::run_script;

// The code list entries joined as the combo box shows its items.
std::string shown_items(const std::string& codelist) {
  std::vector<std::string> entries = e2e::lines(codelist);
  return base::join(entries, "|");
}

TEST(StartState, DumpShowsTheSelectionsTextsAndCodeListOfAFreshStart) {
  const testing_support::ProgramFolder folder;
  const auto result = run_script(folder.path(), "dump\n");
  ASSERT_EQ(result.status, 0) << result.err;
  // The start names the engine that reads the captures, in one line.
  EXPECT_TRUE(base::starts_with(result.ocr_engine, "zolvane: OCR by the ")) << result.ocr_engine;
  EXPECT_EQ(result.err, "");
  auto shown = parse_dump(result.out);

  // A combo box is shown as its index, its current text and then all its items in brackets, parted
  // by bars.
  EXPECT_EQ(shown["quanshang_combox"], "0 A股 [A股|港股|美股]");
  EXPECT_EQ(shown["xitong_combox"], "1 2560_1440 [3440_1440|2560_1440|1920_1080]");
  EXPECT_EQ(shown["gaokai_combox"], "0 幅度 [幅度|价格]");
  EXPECT_EQ(shown["celue_combox"],
            "1 买123_321卖,同步分时 [买123_123卖,同步分时|买123_321卖,同步分时|"
            "买123_123卖,固定距离|买123_321卖,固定距离]");

  const std::string codelist = folder.read("data/A股/code/codelist.txt");
  // The expected texts are taken from the folder's own code list, so the test does not depend on
  // which codes it holds. An empty list makes at(0) throw, which fails the test.
  const std::string first = e2e::lines(codelist).at(0);
  EXPECT_EQ(shown["chuangkou_combox"], "0 " + first + " [" + shown_items(codelist) + "]");
  EXPECT_EQ(shown["code_tb"].rfind("窗口_代码_名称 | " + first + " | ", 0), 0u) << shown["code_tb"];

  EXPECT_EQ(shown["shuaxinxianjia"], "刷新现价");
  EXPECT_EQ(shown["autotrade_btn"], "自动交易");
  EXPECT_EQ(shown["querychengjiao_btn"], "查询成交");
  EXPECT_EQ(shown["wangge_shezhi_btn"], "网格设置");

  // Both grid positions stand in the middle: the number of lots.
  const auto lots = std::count(shown["chouma"].begin(), shown["chouma"].end(), ',') + 1;
  // The lots are counted by their commas: 100,200,300 has two, which makes three lots, and both
  // positions would then show 3.
  EXPECT_EQ(shown["sellge1"], std::to_string(lots));
  EXPECT_EQ(shown["buyge1"], std::to_string(lots));

  EXPECT_EQ(shown["kongnum"], "-10000");
  EXPECT_EQ(shown["duonum"], "10000");
  EXPECT_EQ(shown["fangxiang_txt"], "无");
  EXPECT_EQ(shown["messbox"], "");
  EXPECT_EQ(shown["window"], "1000,26 608x417");
}

TEST(StartState, FirstStartWithoutDataFolderOpensWithNoCodeAndTheTableReadersLines) {
  // The first argument puts the layout file in place and the second the data folder; here only the
  // data folder is left out.
  const testing_support::ProgramFolder folder(true, false);
  const auto result = run_script(folder.path(), "dump\n");
  ASSERT_EQ(result.status, 0) << result.err;
  auto shown = parse_dump(result.out);
  // Nothing is selected, so the index is -1, and the two blanks stand on either side of an empty
  // text.
  EXPECT_EQ(shown["chuangkou_combox"], "-1  []");
  const std::string header = "窗口_代码_名称";
  ASSERT_EQ(shown["code_tb"].rfind(header, 0), 0u) << shown["code_tb"];
  // Rows may still be there, but past the heading nothing other than blanks and separators is
  // allowed.
  EXPECT_EQ(shown["code_tb"].find_first_not_of(" |", header.size()), std::string::npos)
      << shown["code_tb"];
  // A dump gives each widget one line, so the log's lines appear here joined by bars. Only the
  // beginning is compared, which lets further lines follow; the next test checks the whole log
  // through the log command.
  const std::string readers =
      "读取codelist 路径不存在:" + (folder.path() / "data/A股/code/codelist.txt").string() +
      " | save.data1.read_jubin_size2:读取路径不存在 | show_data1.show_point_totable:df为空 | "
      "save.data1.read_point_csv2:读取路径不存在 | show_data1.show_point_totable:df为空";
  EXPECT_EQ(shown["messbox"].rfind(readers, 0), 0u) << shown["messbox"];
}

// The window opens with an empty code list and the line that says why (the start's own lines
// are not emptied by the selection handlers it runs), then the table readers' lines.
TEST(StartState, FirstStartWithoutDataFolderLogsTheCodeListAndTheTableReaders) {
  const testing_support::ProgramFolder folder(true, false);
  const auto result = run_script(folder.path(), "log\n");
  // The comparison is exact, so a start that adds, drops or reorders a line fails here. The point
  // table's empty notice comes after each of the two failed reads, hence twice.
  EXPECT_EQ(result.out,
            "读取codelist 路径不存在:" + (folder.path() / "data/A股/code/codelist.txt").string() +
                "\n"
                "save.data1.read_jubin_size2:读取路径不存在\n"
                "show_data1.show_point_totable:df为空\n"
                "save.data1.read_point_csv2:读取路径不存在\n"
                "show_data1.show_point_totable:df为空\n");
}

TEST(StartState, MissingLayoutFileEndsWithStatusOne) {
  const testing_support::ProgramFolder folder(false, true);
  const auto result = run_script(folder.path(), "dump\n");
  // Status 1 stands for a form that could not open; a command or argument the driver refuses gives
  // 2. The dump is never answered, so the output stays empty.
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("the form cannot start"), std::string::npos) << result.err;
}

TEST(StartState, CommandsTheDriverDoesNotKnowEndItWithStatusTwo) {
  const testing_support::ProgramFolder folder;
  struct Case {
    const char* line;
    const char* message;
  };
  // Some of these name widgets that exist but are of the wrong kind for the command:
  // quanshang_combox is changed with select, not set, and jijia_txt is a field that cannot be
  // clicked.
  const Case cases[] = {
      {"frobnicate", "unknown command: frobnicate"},
      {"print no_such_widget", "no such widget: no_such_widget"},
      {"set no_such_widget 1", "no such widget of that kind: no_such_widget"},
      {"set quanshang_combox 1", "no such widget of that kind: quanshang_combox"},
      {"select quanshang_combox one", "not a whole number: one"},
      {"click jijia_txt", "no button or check box: jijia_txt"},
      {"wait soon", "not a number of seconds: soon"},
      {"call gridpass now", "call gridpass takes no arguments"},
      {"market fail maybe", "usage: market fail on|off|empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Nothing after the bad line runs.
    const auto result = run_script(folder.path(), std::string(c.line) + "\nprint fristquery\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // The whole text can be compared because run_script has already moved the start's line about
    // the OCR engine into ocr_engine.
    EXPECT_EQ(result.err, std::string("zolvane-script: ") + c.message + "\n");
  }
}

TEST(StartState, AClockSpeedThatIsNoPositiveNumberIsRefused) {
  const testing_support::ProgramFolder folder;
  for (const char* speed : {"0", "-5", "fast"}) {
    SCOPED_TRACE(speed);
    // The third argument takes the place of the usual speed of 100. Zero and a negative number are
    // refused just like a word, before the dump is run.
    const auto result = run_script(folder.path(), "dump\n", {speed});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string("zolvane-script: not a clock speed: ") + speed + "\n");
  }
}

}  // namespace
