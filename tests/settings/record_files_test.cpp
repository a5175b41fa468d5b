/*
 * Checks that trade settings and grid settings survive a trip through a CSV file: widgets are
 * filled, saved, overwritten and read back, then the texts and the log are compared. Files lie
 * under data/A股/shezhi/600000/, where lanindex names the trade file and wanggename_txt the grid
 * file, so the right name must be set before a save or read. Equal names mean one shared file, and
 * the later tests fix how both kinds live together in it.
 */
#include <gtest/gtest.h>

#include "settings/save_zhongjie.h"
#include "settings_fixture.h"

namespace {

using settings::save_zhongjie;
using settings_test::Fixture;

// Widget names, not column names: sellge_juli is stored under zidin_upjuli and dikai_juli_txt
// under xiaxian.
const std::vector<std::string> kTradeTexts = {
    "zidinjia",    "close",      "dang1",           "dang2",         "dang3",
    "timeout1",    "timeout2",   "timeout3",        "kongnum",       "duonum",
    "sellge_juli", "buyge_juli", "gaokai_juli_txt", "dikai_juli_txt"};
// Same order as the grid columns in the file. Tests lean on it: index 12 is chouma, and the last
// entry, wanggename_txt, also names the file.
const std::vector<std::string> kGridTexts = {
    "fangda2",    "fangda3",    "minjuli_txt", "choumafangda", "up_p", "die_p",  "up_pingyi",
    "die_pingyi", "up_suofang", "die_suofang", "pi1",          "pi2",  "chouma", "wanggename_txt"};

// The reference cast throws std::bad_cast if the name belongs to another kind of widget, so a
// wrong list entry fails the test.
form::LineEdit& edit(Fixture& f, const std::string& name) {
  return dynamic_cast<form::LineEdit&>(*f.form.ui.find(name));
}

// Gives every named widget a distinct text and returns them.
std::vector<std::string> type_texts(Fixture& f, const std::vector<std::string>& names,
                                    const std::string& tag) {
  std::vector<std::string> texts;
  for (const std::string& name : names) {
    // The comma, quotes and trailing space need CSV quoting and would expose trimming.
    // wanggename_txt gets a plain "g1" because it becomes a file name; a test that uses another
    // name must set it again after this call.
    texts.push_back(name == "wanggename_txt" ? "g1" : tag + name + ", \"q\" ");
    edit(f, name).setText(texts.back());
  }
  return texts;
}

std::vector<std::string> texts_of(Fixture& f, const std::vector<std::string>& names) {
  std::vector<std::string> texts;
  for (const std::string& name : names) texts.push_back(edit(f, name).text());
  return texts;
}

TEST(TradeSettings, FileBytesInKeyOrder) {
  Fixture f;
  f.form.ui.lanindex.setText("2");
  f.form.ui.zidin_.setChecked(true);
  for (const std::string& name : kTradeTexts) edit(f, name).setText("");
  edit(f, "zidinjia").setText("10.5");
  edit(f, "sellge_juli").setText("1,2");
  edit(f, "dikai_juli_txt").setText("-2.38");
  save_zhongjie().save_shezhi(f.form);
  EXPECT_EQ(f.folder.read("data/A股/shezhi/600000/2.txt"),
            "zidin_,zonggu,zidinjia,close,dang1,dang2,dang3,timeout1,timeout2,timeout3,kongnum,"
            "duonum,zidin_upjuli,zidin_diejuli,shangxian,xiaxian\r\n"
            "True,False,10.5,,,,,,,,,,\"1,2\",,,-2.38\r\n");
  EXPECT_TRUE(f.log().empty());
}

TEST(TradeSettings, RoundTripRestoresEveryTextAndBoxIncludingTheTriggerDistances) {
  Fixture f;
  f.form.ui.lanindex.setText("7");
  // The two boxes hold opposite states and swap on the second pass, so mixed-up columns or a box
  // stuck in one state would show.
  for (const bool ticked : {true, false}) {
    const auto saved = type_texts(f, kTradeTexts, ticked ? "a" : "b");
    f.form.ui.zidin_.setChecked(ticked);
    f.form.ui.zonggutest_cb.setChecked(!ticked);
    save_zhongjie().save_shezhi(f.form);
    // Changing the texts and flipping both boxes forces the read to restore them all. lanindex is
    // not in the list, so 7.txt stays the file.
    type_texts(f, kTradeTexts, "changed");
    f.form.ui.zidin_.setChecked(!ticked);
    f.form.ui.zonggutest_cb.setChecked(ticked);
    save_zhongjie().read_shezhi(f.form);
    EXPECT_EQ(texts_of(f, kTradeTexts), saved);
    EXPECT_EQ(f.form.ui.zidin_.isChecked(), ticked);
    EXPECT_EQ(f.form.ui.zonggutest_cb.isChecked(), !ticked);
  }
  EXPECT_TRUE(f.has("data/A股/shezhi/600000/7.txt"));
  // The second read ticked 模拟总股 again, and no order goes out while it stays so: it says so.
  EXPECT_EQ(f.log(), std::vector<std::string>{"save_data1.read_shezhi2,模拟总股已勾选,不下单"});
}

TEST(TradeSettings, HandEditedFilesRestoreWhatTheyHold) {
  Fixture f;
  f.form.ui.lanindex.setText("1");
  edit(f, "dang1").setText("keep");
  edit(f, "dang2").setText("keep");
  edit(f, "close").setText("keep");
  f.form.ui.zidin_.setChecked(true);
  f.form.ui.zonggutest_cb.setChecked(true);
  // BOM, LF ends, extra column, a short second record: the last record decides, and a field it
  // lacks keeps its widget.
  f.folder.write("data/A股/shezhi/600000/1.txt",
                 "\xEF\xBB\xBF"
                 "zonggu,close,other,zidin_,dang1\n"
                 "True,9.9,x,true,1\n"
                 "true,\n");
  // The outcome is that of applying the records in order. The first sets dang1 to "1" and unticks
  // zidin_, since lower-case "true" does not tick a box; the second empties close and unticks the
  // zonggu box. dang2 has no column and keeps its text.
  save_zhongjie().read_shezhi(f.form);
  EXPECT_EQ(edit(f, "close").text(), "");
  EXPECT_EQ(edit(f, "dang1").text(), "1");
  EXPECT_EQ(edit(f, "dang2").text(), "keep");
  EXPECT_FALSE(f.form.ui.zidin_.isChecked());
  EXPECT_FALSE(f.form.ui.zonggutest_cb.isChecked());
  EXPECT_TRUE(f.log().empty());
}

TEST(TradeSettings, HeaderOnlyOrMissingFileChangesNothing) {
  Fixture f;
  f.form.ui.lanindex.setText("5");
  edit(f, "close").setText("keep");
  // 5.txt does not exist yet: a missing file is passed over in silence, whereas the header without
  // a record below gets a log line.
  save_zhongjie().read_shezhi(f.form);
  EXPECT_TRUE(f.log().empty());
  f.folder.write("data/A股/shezhi/600000/5.txt", "close\r\n");
  save_zhongjie().read_shezhi(f.form);
  EXPECT_EQ(edit(f, "close").text(), "keep");
  EXPECT_EQ(f.log(), std::vector<std::string>{
                         f.no_record("save_data1.read_shezhi2", "data/A股/shezhi/600000/5.txt")});
}

TEST(GridSettings, RoundTripAndBytes) {
  Fixture f;
  const auto saved = type_texts(f, kGridTexts, "");
  edit(f, "chouma").setText("100,200,300");
  save_zhongjie().save_wangge(f.form);
  const std::string bytes = f.folder.read("data/A股/shezhi/600000/g1.txt");
  EXPECT_TRUE(bytes.starts_with(
      "fangda2,fangda3,minjuli_txt,choumafangda,up_p,die_p,up_pingyi,die_pingyi,up_suofang,"
      "die_suofang,pi1,pi2,chouma,wanggename_txt\r\n\"fangda2, \"\"q\"\" \","))
      << bytes;
  EXPECT_TRUE(bytes.ends_with(",\"100,200,300\",g1\r\n")) << bytes;

  // saved was taken before chouma got its new text, so that entry is replaced here.
  auto expected = saved;
  expected[12] = "100,200,300";
  type_texts(f, kGridTexts, "changed");
  edit(f, "wanggename_txt").setText("g1");
  save_zhongjie().read_wangge(f.form);
  EXPECT_EQ(texts_of(f, kGridTexts), expected);
  EXPECT_TRUE(f.log().empty());
}

TEST(GridSettings, AFileOfTheOtherKindChangesNoWidget) {
  Fixture f;
  f.form.ui.lanindex.setText("same");
  edit(f, "wanggename_txt").setText("same");
  type_texts(f, kTradeTexts, "t");
  type_texts(f, kGridTexts, "g");
  // type_texts has just put "g1" here; the name must equal lanindex again for both kinds to meet
  // in same.txt.
  edit(f, "wanggename_txt").setText("same");
  save_zhongjie().save_shezhi(f.form);
  const auto grid = texts_of(f, kGridTexts);
  save_zhongjie().read_wangge(f.form);
  EXPECT_EQ(texts_of(f, kGridTexts), grid);
  // same.txt gains the grid columns while its trade fields stay as saved, so the read below finds
  // the texts already shown.
  save_zhongjie().save_wangge(f.form);
  const auto trade = texts_of(f, kTradeTexts);
  save_zhongjie().read_shezhi(f.form);
  EXPECT_EQ(texts_of(f, kTradeTexts), trade);
}

// With the default names ("1") grid settings and trade settings are one file. Each save keeps
// the other kind's fields as they stood, after its own, so neither save loses the other.
TEST(GridAndTradeSettings, TheSharedFileOfTheDefaultNamesKeepsBothKinds) {
  Fixture f;
  f.form.ui.lanindex.setText("1");
  const auto trade = type_texts(f, kTradeTexts, "t");
  auto grid = type_texts(f, kGridTexts, "g");
  edit(f, "wanggename_txt").setText("1");
  grid.back() = "1";
  save_zhongjie().save_shezhi(f.form);
  const std::string trade_only = f.folder.read("data/A股/shezhi/600000/1.txt");
  // A repeated save replaces its own columns and carries over only those of the other kind, so the
  // bytes do not grow.
  save_zhongjie().save_shezhi(f.form);
  EXPECT_EQ(f.folder.read("data/A股/shezhi/600000/1.txt"), trade_only);

  save_zhongjie().save_wangge(f.form);
  const std::string both = f.folder.read("data/A股/shezhi/600000/1.txt");
  EXPECT_TRUE(both.starts_with("fangda2,fangda3,")) << both;
  EXPECT_NE(both.find(",wanggename_txt,zidin_,zonggu,zidinjia,"), std::string::npos) << both;

  type_texts(f, kTradeTexts, "changed");
  type_texts(f, kGridTexts, "changed");
  // type_texts reset the name to "g1"; without this read_wangge would look for another file.
  edit(f, "wanggename_txt").setText("1");
  save_zhongjie().read_shezhi(f.form);
  save_zhongjie().read_wangge(f.form);
  EXPECT_EQ(texts_of(f, kTradeTexts), trade);
  EXPECT_EQ(texts_of(f, kGridTexts), grid);

  // Saved again, the trade settings come first and the grid settings follow as they stood.
  save_zhongjie().save_shezhi(f.form);
  const std::string again = f.folder.read("data/A股/shezhi/600000/1.txt");
  EXPECT_TRUE(again.starts_with("zidin_,zonggu,zidinjia,")) << again;
  // The grid texts must now come from fields that a trade save carried over, quotes and commas
  // intact.
  type_texts(f, kGridTexts, "changed");
  edit(f, "wanggename_txt").setText("1");
  save_zhongjie().read_wangge(f.form);
  EXPECT_EQ(texts_of(f, kGridTexts), grid);
  EXPECT_TRUE(f.log().empty());
}

TEST(RecordFiles, CodeAndNameChecksLogTheirLines) {
  Fixture f;
  // A code of "0" counts as no code, so the next four calls are refused with one line each. The
  // grid calls log under the same labels as the trade calls.
  f.form.code = "0";
  f.form.ui.lanindex.setText("1");
  edit(f, "wanggename_txt").setText("g");
  save_zhongjie().save_shezhi(f.form);
  save_zhongjie().read_shezhi(f.form);
  save_zhongjie().save_wangge(f.form);
  save_zhongjie().read_wangge(f.form);
  // With a code again, the empty grid name is the only ground for refusal; save and read log the
  // same line.
  f.form.code = "600000";
  edit(f, "wanggename_txt").setText("");
  save_zhongjie().save_wangge(f.form);
  save_zhongjie().read_wangge(f.form);
  EXPECT_EQ(f.log(), (std::vector<std::string>{"save_data1.save_shezhi2代码框为空,不能保存",
                                               "save_data1.read_shezhi2,代码框为空,不能读取",
                                               "save_data1.save_shezhi2代码框为空,不能保存",
                                               "save_data1.read_shezhi2,代码框为空,不能读取",
                                               "save_data1.read_shezhi2,保存网格名不能为空",
                                               "save_data1.read_shezhi2,保存网格名不能为空"}));
  EXPECT_FALSE(f.has("data/A股/shezhi"));
}

}  // namespace
