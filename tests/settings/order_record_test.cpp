/*
 * Reads the last line of a stock's order record. read_lastjiage takes the code from the form and
 * reads zhen.txt below that code's folder; read_lastjiage2 with true reads moni.txt instead.
 * Whatever goes wrong, the result is "" and the reason is one line in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/save_data1.h"
#include "settings/save_zhongjie.h"
#include "settings_fixture.h"

namespace {

using Lines = std::vector<std::string>;

TEST(OrderRecord, TheLastLineOfTheCodesRecord) {
  settings_test::Fixture f;
  struct Case {
    const char* content;
    const char* last;
  };
  // A final line end does not count as an empty last line, but a file of just "\n" has no line to
  // give.
  for (const Case& c : {Case{"600000,B,10.5,100\r\n600000,S,10.8,100\r\n", "600000,S,10.8,100"},
                        Case{"one\ntwo", "two"}, Case{"", ""}, Case{"\n", ""}}) {
    f.folder.write("data/600000/order/zhen.txt", c.content);
    EXPECT_EQ(settings::save_zhongjie().read_lastjiage(f.form), c.last) << c.content;
    // A record without a line says so, naming the file.
    const Lines lines =
        *c.last ? Lines{}
                : Lines{f.no_record("save_order.read_lastjiage", "data/600000/order/zhen.txt")};
    EXPECT_EQ(f.log(), lines) << c.content;
    // Emptied so that the next case sees only its own message.
    f.form.ui.messbox.clear();
  }
  f.folder.write("data/600000/order/moni.txt", "simulated\n");
  EXPECT_EQ(settings::save_data1().read_lastjiage2(f.form, true), "simulated");
  EXPECT_TRUE(f.log().empty());
}

// A code of one character counts as none. ".." is long enough but is refused as a folder name.
TEST(OrderRecord, NoCodeOrNoFileIsOneLine) {
  settings_test::Fixture f;
  EXPECT_EQ(settings::save_zhongjie().read_lastjiage(f.form), "");
  f.form.code = "6";
  EXPECT_EQ(settings::save_zhongjie().read_lastjiage(f.form), "");
  f.form.code = "..";
  EXPECT_EQ(settings::save_zhongjie().read_lastjiage(f.form), "");
  EXPECT_EQ(f.log(), (Lines{"save_order.read_lastjiage,读取lanurl路径不存在",
                            "save_order.read_lastjiage,代码不能为空",
                            "save_order.read_lastjiage,名称不能用作文件名:.."}));
}

}  // namespace
