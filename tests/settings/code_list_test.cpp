/*
 * Takes the code list from the form's table to codelist.txt and back. save_code writes the entries
 * below the folder of the market chosen in the form, and read_code returns the lines of that file,
 * not the table, so a save has to come first. The reader is also called directly with a market
 * name, on files written byte by byte. The log is compared whole, so an extra message fails a test
 * as much as a missing one.
 */
#include <gtest/gtest.h>

#include "settings/save_data1.h"
#include "settings/save_zhongjie.h"
#include "settings_fixture.h"

namespace {

using settings::save_data1;
using settings::save_zhongjie;
using settings_test::fill;
using settings_test::Fixture;
using Entries = std::vector<std::string>;

// The cells with "" and without a value leave no line. Trimming covers the ideographic space (E3
// 80 80) as well as blanks and tabs.
TEST(CodeList, SaveWritesTrimmedNonEmptyEntriesEachEndedByLf) {
  Fixture f;
  fill(f.form.ui.code_tb, {"code"},
       {{"1_600001_AB"},
        {""},
        {std::nullopt},
        {"  2_000002_CD  "},
        {"\xE3\x80\x80"
         "3_1_X\t"}});
  save_zhongjie().save_code(f.form);
  EXPECT_EQ(f.folder.read("data/A股/code/codelist.txt"), "1_600001_AB\n2_000002_CD\n3_1_X\n");
  EXPECT_EQ(save_zhongjie().read_code(f.form), (Entries{"1_600001_AB", "2_000002_CD", "3_1_X"}));
  EXPECT_TRUE(f.log().empty());
}

// A cell of blanks is not empty when the empty ones are left out. It is trimmed afterwards and
// keeps its place as an empty line, which reads back as "".
TEST(CodeList, BlankOnlyCellsGiveEmptyEntriesAndAnEmptyTableGivesZeroBytes) {
  Fixture f;
  fill(f.form.ui.code_tb, {"code"}, {{"1_600000_浦发银行"}, {"   "}, {"2_000001_平安银行"}});
  save_zhongjie().save_code(f.form);
  EXPECT_EQ(save_zhongjie().read_code(f.form),
            (Entries{"1_600000_浦发银行", "", "2_000001_平安银行"}));

  fill(f.form.ui.code_tb, {"code"}, {{std::nullopt}, {""}});
  save_zhongjie().save_code(f.form);
  EXPECT_TRUE(f.has("data/A股/code/codelist.txt"));
  // The first save left two codes in this file, so zero bytes also show that an empty table
  // replaces the earlier list.
  EXPECT_EQ(f.folder.read("data/A股/code/codelist.txt"), "");
  EXPECT_EQ(save_zhongjie().read_code(f.form), Entries{});
  EXPECT_EQ(f.log(), std::vector<std::string>{
                         f.no_record("save_data1.read_code2", "data/A股/code/codelist.txt")});
}

// A line end closes an entry and does not open another: "a\nb\n" and "a\nb" both give two, while
// "a\n\n" gives "a" and "". Blanks inside an entry stay, and a leading byte order mark is dropped.
TEST(CodeList, ReaderAcceptsEveryLineEndAndStripsUnicodeWhiteSpace) {
  struct Case {
    const char* bytes;
    Entries entries;
  };
  const Case cases[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\n   \nb", {"a", "", "b"}},
      {" \t1_2 3_x\t \n", {"1_2 3_x"}},
      {"\xE3\x80\x80"
       "1_600000_名"
       "\xE3\x80\x80"
       "\n",
       {"1_600000_名"}},
      {"\xEF\xBB\xBF"
       "1_600000_A\n",
       {"1_600000_A"}},
      {"a\n\n", {"a", ""}},
      {"", {}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.folder.write("data/A股/code/codelist.txt", c.bytes);
    EXPECT_EQ(save_data1().read_code2(f.form, "A股"), c.entries) << c.bytes;
    // Only a list without entries is logged; one that holds an empty entry, such as {"a", ""}, is
    // not.
    const auto lines = c.entries.empty()
                           ? std::vector<std::string>{f.no_record("save_data1.read_code2",
                                                                  "data/A股/code/codelist.txt")}
                           : std::vector<std::string>{};
    EXPECT_EQ(f.log(), lines) << c.bytes;
  }
}

TEST(CodeList, MissingFileLogsTheFullPath) {
  Fixture f(false);
  std::filesystem::create_directories(f.path("data"));
  EXPECT_EQ(save_data1().read_code2(f.form, "美股"), Entries{});
  const std::string expected = "读取codelist 路径不存在:" +
                               settings_test::Fixture::text(f.path("data/美股/code/codelist.txt"));
  EXPECT_EQ(f.log(), Entries{expected});
}

// A market text of no or one character stops both save and read without a log line.
TEST(CodeList, ShortMarketTouchesNothing) {
  Fixture f(false);
  std::filesystem::create_directories(f.path("data"));
  fill(f.form.ui.code_tb, {"code"}, {{"1_600000_A"}});
  for (const std::string market : {"", "A"}) {
    f.form.ui.quanshang_combox.clear();
    // For "" the box is left without an item.
    if (!market.empty()) f.form.ui.quanshang_combox.addItem(market);
    save_zhongjie().save_code(f.form);
    EXPECT_EQ(save_zhongjie().read_code(f.form), Entries{});
  }
  EXPECT_EQ(f.files(), Entries{});
  EXPECT_TRUE(f.log().empty());
}

// Only data has to exist beforehand; the save makes the market and code folders itself.
TEST(CodeList, SaveForANewMarketMakesItsFoldersAndWritesAtOnce) {
  Fixture f(false);
  std::filesystem::create_directories(f.path("data"));
  f.form.ui.quanshang_combox.setCurrentIndex(1);
  fill(f.form.ui.code_tb, {"code"}, {{"1_00700_腾讯控股"}});
  save_zhongjie().save_code(f.form);
  EXPECT_EQ(f.folder.read("data/港股/code/codelist.txt"), "1_00700_腾讯控股\n");
  EXPECT_TRUE(f.log().empty());
}

}  // namespace
