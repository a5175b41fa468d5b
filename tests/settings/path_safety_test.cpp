#include <gtest/gtest.h>

#include "settings/file_names.h"
#include "settings/save_data1.h"
#include "settings/save_zhongjie.h"
#include "settings_fixture.h"

namespace {

using settings::save_data1;
using settings::save_zhongjie;
using settings_test::fill;
using settings_test::Fixture;

// Something to save in every table and name field, with one code-list entry.
void fill_every_saved_widget(Fixture& f, const std::string& code_entry) {
  fill(f.form.ui.point_tb, {"a"}, {{"1"}});
  fill(f.form.ui.size_tb, {"a"}, {{"1"}});
  fill(f.form.ui.code_tb, {"a"}, {{code_entry}});
  f.form.ui.lan_tb.setColumnCount(1);
  f.form.ui.lan_tb.setItem(0, 0, "1");
  f.form.ui.lan_tb.setItem(1, 0, "2");
  f.form.ui.wanggename_txt.setText("g");
  f.form.ui.lanindex.setText("1");
}

TEST(FileNames, RefusesWhatCouldLeaveItsFolderOrNameADevice) {
  const std::vector<std::string> bad_names = {
      "..",   ".",    "../x", "..\\x",   "a/b",  "a\\b",   "c:",   "a*",
      "a?",   "a\"b", "a<b",  "a>b",     "a|b",  "a\nb",   "a\tb", std::string("a\0b", 3),
      "\x7F", "CON",  "con",  "Nul.txt", "aux.", "PRN .x", "COM1", "lpt9.log",
      ""};
  for (const std::string& bad : bad_names) {
    EXPECT_FALSE(settings::usable_name(bad)) << bad;
  }
  for (const char* good : {"600000", "BILI", "g 1 ", "...a", "a.b", "CONX", "COM0", "COM10", "LPT",
                           "网格一", ".hidden"}) {
    EXPECT_TRUE(settings::usable_name(good)) << good;
  }
  EXPECT_EQ(settings::shown_name("a\nb\x01"), "a?b?");
}

// Every save and read with a bad name in each place it can take: one log line for each
// operation that would have used it, and nothing written under a bad name.
TEST(PathSafety, BadNamesAreRefusedBeforeTheFileSystemIsTouched) {
  for (const std::string bad : {"..", "../../escape", "..\\x", "a/b", "CON", "x\ny"}) {
    Fixture f;
    const auto before = f.files();
    fill_every_saved_widget(f, "1_600000_A");

    const auto all_operations = [&] {
      save_zhongjie().save_point_csv(f.form);
      save_zhongjie().read_point_csv(f.form);
      save_zhongjie().save_jubin_size(f.form);
      save_zhongjie().read_jubin_size(f.form);
      save_zhongjie().save_lan(f.form);
      save_zhongjie().read_lan(f.form);
      save_zhongjie().save_shezhi(f.form);
      save_zhongjie().read_shezhi(f.form);
      save_zhongjie().save_wangge(f.form);
      save_zhongjie().read_wangge(f.form);
    };
    // As the stock code: the six code-folder operations refuse.
    f.form.code = bad;
    all_operations();
    f.form.code = "600000";
    // As the lot-table index: the lot rows and the trade settings refuse.
    f.form.ui.lanindex.setText(bad);
    all_operations();
    f.form.ui.lanindex.setText("1");
    // As the grid name.
    f.form.ui.wanggename_txt.setText(bad);
    all_operations();
    f.form.ui.wanggename_txt.setText("g");
    // As the resolution: the four table operations refuse.
    f.form.xitong = bad;
    all_operations();
    f.form.xitong = "2560_1440";
    // As the market text: every operation refuses, the code list too.
    f.form.ui.quanshang_combox.clear();
    f.form.ui.quanshang_combox.addItem(bad);
    save_zhongjie().save_code(f.form);
    EXPECT_TRUE(save_zhongjie().read_code(f.form).empty());
    const auto refused = [&] {
      const auto log = f.log();
      return std::count_if(log.begin(), log.end(), [](const std::string& line) {
        return line.find("名称不能用作文件名:") != std::string::npos;
      });
    };
    all_operations();
    // Code 6, index 4, grid name 2, resolution 4, market 2 + 10.
    EXPECT_EQ(refused(), 28) << bad;
    // Only the operations whose names were all good wrote, each its own file.
    auto expected = before;
    for (const std::string file : {"data/A股/chouma/600000/1.txt", "data/A股/shezhi/600000/1.txt",
                                   "data/A股/shezhi/600000/g.txt"}) {
      expected.push_back(file);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(f.files(), expected) << bad;
  }
}

// An empty lot-table index would name the file ".txt", which the lot-row reader refuses to
// read: a save under it would be lost work.
TEST(PathSafety, AnEmptyLotTableIndexIsRefusedByEveryOperationThatNamesAFileWithIt) {
  Fixture f;
  const auto before = f.files();
  fill_every_saved_widget(f, "1_600000_A");
  f.form.ui.lanindex.setText("");
  save_zhongjie().save_lan(f.form);
  save_zhongjie().save_shezhi(f.form);
  save_zhongjie().read_shezhi(f.form);
  EXPECT_EQ(f.log(), (std::vector<std::string>{"save_data1.save_lan_tb2,名称不能用作文件名:",
                                               "save_data1.save_shezhi2,名称不能用作文件名:",
                                               "save_data1.read_shezhi2,名称不能用作文件名:"}));
  EXPECT_EQ(f.files(), before);
}

TEST(PathSafety, SavesMakeEveryMissingFolderAndWriteInTheSameCall) {
  Fixture f(false);
  std::filesystem::create_directories(f.path("data"));
  f.form.ui.quanshang_combox.setCurrentIndex(2);
  f.form.code = "BILI";
  fill_every_saved_widget(f, "1_BILI_哔哩哔哩");
  save_zhongjie().save_point_csv(f.form);
  save_zhongjie().save_jubin_size(f.form);
  save_zhongjie().save_code(f.form);
  save_zhongjie().save_lan(f.form);
  save_zhongjie().save_shezhi(f.form);
  save_zhongjie().save_wangge(f.form);
  EXPECT_EQ(f.files(), (std::vector<std::string>{
                           "data/美股/chouma/BILI/1.txt", "data/美股/code/codelist.txt",
                           "data/美股/point/2560_1440.csv", "data/美股/shezhi/BILI/1.txt",
                           "data/美股/shezhi/BILI/g.txt", "data/美股/size/2560_1440.csv"}));
  EXPECT_TRUE(f.log().empty());
}

TEST(PathSafety, WithoutDataEverySaveLogsAndWritesNothing) {
  Fixture f(false);
  f.form.ui.lanindex.setText("1");
  f.form.ui.wanggename_txt.setText("g");
  fill(f.form.ui.code_tb, {"a"}, {{"1_600000_A"}});
  f.form.ui.lan_tb.setColumnCount(1);
  f.form.ui.lan_tb.setItem(0, 0, "1");
  f.form.ui.lan_tb.setItem(1, 0, "2");
  save_zhongjie().save_point_csv(f.form);
  save_zhongjie().save_jubin_size(f.form);
  save_zhongjie().save_code(f.form);
  save_zhongjie().save_lan(f.form);
  save_zhongjie().save_shezhi(f.form);
  save_zhongjie().save_wangge(f.form);
  const std::string data = Fixture::text(f.path("data"));
  EXPECT_EQ(f.log(),
            (std::vector<std::string>{"save_data1.save_point_csv2,data文件夹不存在:" + data,
                                      "save_data1.save_jubin_size2,data文件夹不存在:" + data,
                                      "save_data1.save_code2,data文件夹不存在:" + data,
                                      "save_data1.save_lan_tb2,data文件夹不存在:" + data,
                                      "save_data1.save_shezhi2,data文件夹不存在:" + data,
                                      "save_data1.save_wangge2,data文件夹不存在:" + data}));
  EXPECT_FALSE(f.has("data"));
}

TEST(PathSafety, AFailedWriteLogsAndKeepsTheEarlierFile) {
  Fixture f;
  // A folder where the file should be: the rename cannot replace it.
  std::filesystem::remove(f.path("data/A股/point/2560_1440.csv"));
  std::filesystem::create_directories(f.path("data/A股/point/2560_1440.csv"));
  fill(f.form.ui.point_tb, {"a"}, {{"1"}});
  save_zhongjie().save_point_csv(f.form);
  // A file where a folder should be.
  f.folder.write("data/A股/shezhi", "not a folder");
  f.form.ui.lanindex.setText("1");
  save_zhongjie().save_shezhi(f.form);
  ASSERT_EQ(f.log().size(), 2u);
  EXPECT_TRUE(f.log()[0].starts_with("save_data1.save_point_csv2,保存失败:")) << f.log()[0];
  EXPECT_TRUE(f.log()[1].starts_with("save_data1.save_shezhi2,保存失败:")) << f.log()[1];
  EXPECT_TRUE(std::filesystem::is_directory(f.path("data/A股/point/2560_1440.csv")));
  EXPECT_EQ(f.folder.read("data/A股/shezhi"), "not a folder");
  // No temporary file is left behind.
  for (const auto& file : f.files()) EXPECT_EQ(file.find(".tmp"), std::string::npos) << file;
}

}  // namespace
