// The readings and locators against the simulated desktop's two clients, with the real OCR
// engine: what the clients draw must read back as the program expects.
#include <gtest/gtest.h>

#include "base/table.h"
#include "capture/jietu_zhongjie.h"
#include "capture/point_zhongjie.h"
#include "form/tick.h"
#include "platform/window_system.h"
#include "support/program_folder.h"
#include "support/test_form.h"

namespace capture_test {
namespace {

using capture::point_zhongjie;
using capture::Rows;
using platform::sim::Side;

// Page mode 8 takes the picture for a single word, mode 6 for a block of text; the whitelist
// limits the characters that can come back.
const std::string kCodeCell = "--psm 8 --oem 3 -c tessedit_char_whitelist=0123456789";
const std::string kFillsCodeCell = "--psm 6 --oem 3 -c tessedit_char_whitelist=0123456789.";
const std::string kShares = "--psm 6 --oem 3 -c tessedit_char_whitelist=0123456789";
const std::string kAmount = "--psm 6 --oem 3 -c tessedit_char_whitelist=0123456789.,";

// A point table row as the locators' callers parse it.
struct Geometry {
  // code_cell is the code's cell in the list's first row. offset is added edge by edge to a found
  // row's cell to reach another column of that row, so it can change the width as well as the
  // place.
  capture::Rectangle code_cell, offset;
  int row_height = 0;
};

struct SimClientsTest : ::testing::Test {
  // folder comes before form because the form and its simulator options are both built from the
  // folder's path.
  testing_support::ProgramFolder folder;
  testing_support::TestForm form{folder.path(), [&] {
                                   platform::sim::SimOptions options;
                                   options.program_folder = folder.path();
                                   return options;
                                 }()};

  // The row picks the list: the tests use 0 for holdings, 1 for fills and 2 for orders. Columns
  // are found by their header text, so their order in the file does not matter.
  Geometry point_row(const std::string& resolution, std::size_t row) {
    const auto table =
        base::from_csv(*base::read_file(folder / ("data/A股/point/" + resolution + ".csv")));
    const auto [code_cell, offset, height] = point_zhongjie::pianyi_point(
        form, *table.at(row, "基坐标"), *table.at(row, "偏移"), *table.at(row, "行高"));
    return {code_cell, offset, height};
  }

  // Gives one capture name per row, numbered from 0: names("600000", "row", 2) is 600000_c1_row0
  // and 600000_c1_row1.
  static std::vector<std::string> names(const std::string& code, const std::string& kind, int n) {
    std::vector<std::string> out;
    for (int r = 0; r < n; ++r) out.push_back(code + "_c1_" + kind + std::to_string(r));
    return out;
  }

  // Searches rows 0 to rows - 1 and returns the cell of each row whose code matches, or nothing.
  // rowlist and the names are built to the same length, one name for each row searched.
  Rows locate(platform::Handle list, const std::string& code, const Geometry& g, int rows,
              const std::string& config = kCodeCell) {
    std::vector<int> rowlist;
    for (int r = 0; r < rows; ++r) rowlist.push_back(r);
    return point_zhongjie::weituo_codepoint(form, list, code, g.code_cell, rowlist, g.row_height,
                                            config, names(code, "row", rows));
  }

  // The expected cell of a row, worked out apart from the locator so that the two can be compared.
  // Left and right stay as they are; top and bottom move down by row times the row height.
  static capture::Rectangle row_cell(const Geometry& g, int row) {
    return {g.code_cell[0], g.code_cell[1] + row * g.row_height, g.code_cell[2],
            g.code_cell[3] + row * g.row_height};
  }

  // Sends the press and the release straight to the button, both at point (47, 21) packed into one
  // value. Callers check the effect on the next line, so both messages must have been handled on
  // return.
  void click(platform::Handle button) {
    auto& windows = form.platform.windows();
    windows.send_message(button, platform::wm_lbuttondown, platform::mk_lbutton,
                         platform::make_long(47, 21));
    windows.send_message(button, platform::wm_lbuttonup, platform::mk_lbutton,
                         platform::make_long(47, 21));
  }
};

TEST_F(SimClientsTest, ASharesHoldingsRowsAndTheirTotalsAtEveryResolution) {
  form.quanshang = "A股";
  auto& account = form.sim().vizezaz_account();
  const std::vector<std::pair<std::string, long long>> holdings = {
      {"601318", 1200}, {"000001", 300}, {"510300", 25600}, {"600000", 4800}, {"002594", 100}};
  // The loop below expects holdings[r] in list row r, so the client has to list the holdings in
  // the order they are set here.
  for (const auto& [code, total] : holdings) account.set_holding(code, total, total);

  for (const std::string resolution : {"1920_1080", "2560_1440", "3440_1440"}) {
    SCOPED_TRACE(resolution);
    const auto client = form.sim().start_vizezaz(1, resolution);
    const platform::Handle list = client->handles().holdings_list;
    const Geometry g = point_row(resolution, 0);
    // Every code at the default resolution; the first and the last row at the others.
    const int last = static_cast<int>(holdings.size()) - 1;
    for (int r = 0; r <= last; ++r) {
      if (resolution != "2560_1440" && r != 0 && r != last) continue;
      const auto& [code, total] = holdings[static_cast<std::size_t>(r)];
      SCOPED_TRACE(code);
      const Rows rows = locate(list, code, g, last + 1);
      // Has to be an ASSERT: rows[0] is used next and does not exist when nothing matched.
      ASSERT_EQ(rows, Rows{row_cell(g, r)});
      EXPECT_EQ(capture::jietu_zhongjie::jie_zonggu(form, list, rows[0], g.offset,
                                                    code + "_c1_yuer", kShares),
                total);
    }
    // A code that is not held must give no row, even though every row was read.
    EXPECT_TRUE(locate(list, "600519", g, last + 1).empty());
  }
  // No reading or locator may have put up a message along the way, at any of the resolutions.
  EXPECT_TRUE(form.ui.messbox.lines().empty());
}

TEST_F(SimClientsTest, ASharesOrderListRowsOfACode) {
  form.quanshang = "A股";
  auto& account = form.sim().vizezaz_account();
  // The four buys come to 12288 + 42000 + 3060 + 1235 = 58583, well within this cash.
  account.set_cash(1000000);
  account.place("600000", Side::buy, 10.24, 1200);
  account.place("510300", Side::buy, 3.5, 12000);
  account.place("600000", Side::buy, 10.2, 300);
  account.place("000001", Side::buy, 12.35, 100);
  const auto client = form.sim().start_vizezaz(1, "2560_1440");
  const Geometry g = point_row("2560_1440", 2);
  const platform::Handle list = client->handles().order_list;
  // Orders are listed in the order they were placed, so the two for this code are in rows 0 and 2.
  EXPECT_EQ(locate(list, "600000", g, 4), (Rows{row_cell(g, 0), row_cell(g, 2)}));
  EXPECT_EQ(locate(list, "000001", g, 4), Rows{row_cell(g, 3)});
  EXPECT_TRUE(locate(list, "601318", g, 4).empty());
}

TEST_F(SimClientsTest, ASharesFillsListCodeAndPrice) {
  form.quanshang = "A股";
  auto& account = form.sim().vizezaz_account();
  account.set_cash(1000000);
  // Each order is filled in full, at the quantity it was placed with, before the client starts.
  account.fill(*account.place("600000", Side::buy, 10.24, 1200), 1200);
  account.fill(*account.place("510300", Side::buy, 3.5, 1000), 1000);
  const auto client = form.sim().start_vizezaz(1, "2560_1440");
  // Fills appear in the same list window as orders, so the tab has to be switched before
  // order_list is read with the fills geometry.
  click(client->handles().fills_tab);
  ASSERT_TRUE(client->showing_fills());
  const Geometry g = point_row("2560_1440", 1);
  const platform::Handle list = client->handles().order_list;
  // Newest first.
  const Rows rows = locate(list, "600000", g, 5, kFillsCodeCell);
  // 600000 was filled first and so stands in row 1. Five rows are searched though only two are
  // filled; the empty ones must not match.
  ASSERT_EQ(rows, Rows{row_cell(g, 1)});
  EXPECT_EQ(capture::jietu_zhongjie::jie_xianjia(form, list, rows[0], g.offset, "jiage"), 10.24);
  // The price reading also stores its result in this shared value. It is checked here, before the
  // next reading takes a different price.
  EXPECT_EQ(form::Tick::xianjia.load(), 10.24);
  EXPECT_EQ(capture::jietu_zhongjie::jie_xianjia(form, list, row_cell(g, 0), g.offset, "jiage"),
            3.5);
}

TEST_F(SimClientsTest, HongKongHoldingsAndOrders) {
  auto& account = form.sim().huasheng_account();
  account.set_cash(10000000);
  account.set_holding("09988", 1200, 1200);
  // The second number is the total held, the third the part that can be sold.
  account.set_holding("00700", 12000, 9000);
  account.set_holding("03690", 400, 400);
  // This buy produces the frozen amount read at the end: 9950 + 12.935 + 18 = 9980.935, shown as
  // 9,980.94.
  account.place("03690", Side::buy, 99.5, 100);
  account.place("00700", Side::sell, 385.2, 1000);
  const auto client = form.sim().start_huasheng(1, "港股");
  const auto& h = client->handles();

  const Rows rows = point_zhongjie::dicang_codepoint_huasheng1(form, "港股", "00700", h.position);
  ASSERT_EQ(rows, (Rows{{2, 78, 44, 99}}));
  // The offset moves the cell to {210, 78, 244, 99}, the total's column in the same row.
  EXPECT_EQ(capture::jietu_zhongjie::jie_zonggu(form, h.position, rows[0], {208, 0, 200, 0},
                                                "zonggu", kShares),
            12000);
  EXPECT_EQ(capture::jietu_zhongjie::jie_zonggu(form, h.position, rows[0], {614, 0, 612, 0},
                                                "kesell", kShares),
            8000);  // the open sell order holds 1000 of the 9000
  // The whole code has to match: 700 is not found in a row that shows 00700.
  EXPECT_TRUE(point_zhongjie::dicang_codepoint_huasheng1(form, "港股", "700", h.position).empty());
  EXPECT_EQ(point_zhongjie::dicang_codepoint_huasheng1(form, "港股", "00700", h.order),
            (Rows{{2, 78, 44, 99}}));
  // Frozen funds: 99.5 x 100 and the fees frozen with it (0.13 % and 18), its thousands marked.
  EXPECT_EQ(
      capture::jietu_zhongjie::jie_num(form, h.account, {532, 32, 597, 58}, "dongjie", kAmount),
      "9,980.94");
}

// Holdings keep the order they are set in, so BILI is in row 2, at top 54 + 2 * 24 = 102, and MSFT
// in row 4, at 150.
TEST_F(SimClientsTest, UsHoldingsFindBiliAmongOthers) {
  auto& account = form.sim().huasheng_account();
  for (const std::string code : {"AAPL", "TSLA", "BILI", "NVDA", "MSFT"}) {
    account.set_holding(code, 300, 300);
  }
  const auto client = form.sim().start_huasheng(1, "美股");
  const platform::Handle panel = client->handles().position;
  EXPECT_EQ(point_zhongjie::dicang_codepoint_huasheng1(form, "美股", "BILI", panel),
            (Rows{{2, 102, 44, 123}}));
  EXPECT_EQ(point_zhongjie::dicang_codepoint_huasheng1(form, "美股", "MSFT", panel),
            (Rows{{2, 150, 44, 171}}));
  // The cell becomes {257, 102, 287, 123}, only 30 pixels wide for the three digits.
  EXPECT_EQ(capture::jietu_zhongjie::jie_zonggu(form, panel, {2, 102, 44, 123}, {255, 0, 243, 0},
                                                "zonggu", kShares),
            300);
}

}  // namespace
}  // namespace capture_test
