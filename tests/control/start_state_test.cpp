#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "base/errors.h"
#include "base/text.h"
#include "base/utf8_path.h"
#include "control_fixture.h"
#include "form/ui_file.h"

namespace {

using control_test::Started;

TEST(StartState, MatchesTheWindowAUserFirstSees) {
  Started s;
  auto& f = *s.form;
  EXPECT_EQ(f.quanshang.get(), "A股");
  EXPECT_EQ(f.xitong.get(), "2560_1440");
  EXPECT_EQ(f.celue.get(), "买123_321卖,同步分时");
  EXPECT_EQ(f.ui.quanshang_combox.items(), (std::vector<std::string>{"A股", "港股", "美股"}));
  EXPECT_EQ(f.ui.xitong_combox.currentIndex(), 1);
  EXPECT_EQ(f.ui.gaokai_combox.currentText(), "幅度");
  EXPECT_EQ(f.ui.celue_combox.currentIndex(), 1);
  EXPECT_TRUE(f.ui.buyge_chouma.isEnabled());
  EXPECT_TRUE(f.ui.sellge_chouma.isEnabled());
  EXPECT_EQ(f.ui.shuaxinxianjia.text(), "刷新现价");
  EXPECT_EQ(f.ui.autotrade_btn.text(), "自动交易");
  EXPECT_EQ(f.ui.querychengjiao_btn.text(), "查询成交");
  EXPECT_FALSE(form::Tick::xianjia_kaiguan);
  EXPECT_FALSE(form::Tick::zidongjiaoyi);
  EXPECT_FALSE(form::Tick::querychengjiao_kaiguan);
  EXPECT_TRUE(form::Tick::zongorder.empty());
  EXPECT_EQ(f.ui.lan_tb.rowCount(), 2);
  EXPECT_EQ(f.ui.window.rect(), (form::WindowGeometry::Rect{1000, 26, 608, 417}));

  // The first code-list entry is selected and its window number and code are taken.
  ASSERT_GT(f.ui.chuangkou_combox.count(), 0);
  EXPECT_EQ(f.ui.chuangkou_combox.currentIndex(), 0);
  const auto parts = base::split(f.ui.chuangkou_combox.currentText(), "_");
  EXPECT_EQ(form::Tick::chuangkou.get(), parts[0]);
  EXPECT_EQ(f.code.get(), parts[1]);
  EXPECT_EQ(static_cast<int>(f.codecount.get().size()), f.ui.chuangkou_combox.count());
  EXPECT_FALSE(f.point_df.get().empty());
  EXPECT_FALSE(f.size_df.get().empty());

  // The lot list is built and the grid positions sit in its middle.
  EXPECT_GT(f.choumalen(), 0);
  EXPECT_EQ(f.ui.sellge1.text(), std::to_string(f.choumalen()));
  EXPECT_EQ(f.ui.buyge1.text(), std::to_string(f.choumalen()));
}

TEST(StartState, NoDataFolderStillOpensTheWindow) {
  Started s(false);
  auto& f = *s.form;
  EXPECT_EQ(f.ui.chuangkou_combox.count(), 0);
  EXPECT_EQ(form::Tick::chuangkou.get(), "0");
  EXPECT_EQ(f.code.get(), "0");
  EXPECT_TRUE(f.codecount.get().empty());
  EXPECT_TRUE(f.point_df.get().empty());
  EXPECT_TRUE(f.size_df.get().empty());
  EXPECT_FALSE(f.ui.messbox.lines().empty());  // the size and point readers say what is missing
}

// A code list that cannot be read opens the window with an empty list: the line that says why
// must still be in the log then, while a later change of resolution empties it as before.
TEST(StartState, ALineAStartStepWroteIsInTheLogWhenTheWindowOpens) {
  Started s(true, false);
  s.folder.write("data/A股/code/codelist.txt", "1_600000_\xB9\xA4\n");
  s.start();
  auto& f = *s.form;
  EXPECT_EQ(f.ui.chuangkou_combox.count(), 0);
  const auto lines = f.ui.messbox.lines();
  const std::string line = "save_data1.read_code2,文件不是UTF-8编码:" +
                           base::path_text(s.folder / "data/A股/code/codelist.txt");
  EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << base::join(lines, "\n");

  f.ui.xitong_combox.setCurrentIndex(0);
  EXPECT_TRUE(f.ui.messbox.lines().empty()) << base::join(f.ui.messbox.lines(), "\n");
}

TEST(StartState, TheFirstCodeListEntryIsSelected) {
  Started s(true, false);
  s.folder.write("data/A股/code/codelist.txt", "1_600000_ABC\n2_000001_XYZ\n");
  s.start();
  EXPECT_EQ(form::Tick::chuangkou.get(), "1");
  EXPECT_EQ(s.form->code.get(), "600000");
  EXPECT_EQ(s.form->codename.get(), "ABC");
  EXPECT_EQ(s.form->codecount.get(), (std::vector<int>{0, 1}));
}

TEST(StartState, AStoredGridSettingDecidesTheLotListAtTheNextStart) {
  Started s;
  s.form->ui.chouma.setText("100,200");
  s.form->ui.choumafangda.setText("2");
  s.form->ui.savewangge_btn.click();
  s.form.reset();
  s.start();
  EXPECT_EQ(s.form->fangda_chouma.get(), (std::vector<long long>{200, 400}));
  EXPECT_EQ(s.form->ui.sellge1.text(), "2");
}

// Lot texts are saved as typed. A saved trailing comma must not keep the window from ever
// opening again: the start says what is wrong and the user can mend the texts in the window.
TEST(StartState, AStoredGridSettingWhoseLotsCannotBeBuiltStillOpensTheWindow) {
  Started s;
  s.form->ui.chouma.setText("100,200,");
  s.form->ui.savewangge_btn.click();
  s.form.reset();
  ASSERT_NO_THROW(s.start());
  auto& f = *s.form;
  EXPECT_EQ(f.ui.chouma.text(), "100,200,");
  EXPECT_EQ(f.choumalen(), 0);
  EXPECT_EQ(f.ui.messbox.lines().back(), "choumalen_init,筹码:'' 不是整数");

  // Mended and saved again, the next start builds the lot list from it.
  f.ui.chouma.setText("100,200");
  f.ui.savewangge_btn.click();
  s.form.reset();
  s.start();
  EXPECT_EQ(s.form->fangda_chouma.get(), (std::vector<long long>{100, 200}));
}

TEST(StartState, AStoredGridSettingWhoseLotsOverflowOpensTheWindowWithOneLine) {
  Started s;
  s.form->ui.chouma.setText("99999999999");
  s.form->ui.choumafangda.setText("99999999999");
  s.form->ui.savewangge_btn.click();
  s.form.reset();
  ASSERT_NO_THROW(s.start());
  auto& f = *s.form;
  EXPECT_EQ(f.choumalen(), 0);
  EXPECT_EQ(f.ui.messbox.lines().back(),
            "choumalen_init,lot out of range: 99999999999*99999999999");
}

TEST(StartState, TheStartRemovesWhatAKilledSaveLeftBehind) {
  Started s(true, false);
  s.folder.write("data/A股/shezhi/600000/1.txt.tmp4711", "kongnum,du");
  s.start();
  EXPECT_FALSE(std::filesystem::exists(s.folder / "data/A股/shezhi/600000/1.txt.tmp4711"));
  EXPECT_TRUE(std::filesystem::exists(s.folder / "data/A股/code/codelist.txt"));
}

TEST(StartState, AMissingOrIncompleteLayoutFileStopsTheStart) {
  Started missing(true, false);
  std::filesystem::remove(missing.folder / "my.ui");
  EXPECT_THROW(missing.start(), form::UiFileError);

#ifndef _WIN32  // Windows has no FIFO in the file system
  // A layout file that is a FIFO would block the start for ever.
  Started fifo(true, false);
  std::filesystem::remove(fifo.folder / "my.ui");
  ASSERT_EQ(mkfifo((fifo.folder / "my.ui").c_str(), 0600), 0);
  EXPECT_THROW(fifo.start(), form::UiFileError);
#endif

  Started lacking(true, false);
  std::string ui = lacking.folder.read("my.ui");
  const auto at = ui.find("name=\"jijia_txt\"");
  ASSERT_NE(at, std::string::npos);
  ui.replace(at, 16, "name=\"jijia_old\"");
  lacking.folder.write("my.ui", ui);
  try {
    lacking.start();
    FAIL() << "a layout without jijia_txt was accepted";
  } catch (const form::UiFileError& e) {
    EXPECT_NE(std::string(e.what()).find("jijia_txt"), std::string::npos);
  }
}

TEST(StartState, ALotListThatCannotBeBuiltStopsTheStart) {
  Started s(true, false);
  std::string ui = s.folder.read("my.ui");
  // The start text of choumafangda is replaced by one that is not a whole number.
  const auto at = ui.find("name=\"choumafangda\"");
  ASSERT_NE(at, std::string::npos);
  const auto text = ui.find("<string>", at);
  const auto end = ui.find("</string>", text);
  ui.replace(text + 8, end - text - 8, "x");
  s.folder.write("my.ui", ui);
  EXPECT_THROW(s.start(), base::ValueError);
}

}  // namespace
