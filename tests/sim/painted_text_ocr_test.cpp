// The simulated clients' lists and figures, captured and read by the real OCR engine at the
// rectangles the program reads.
#include <gtest/gtest.h>

#include <fstream>

#include "capture/bmp_file.h"
#include "platform/keyboard.h"
#include "sim/desktop_fixture.h"

namespace sim_testing {
namespace {

using platform::Rect;
using platform::sim::VizezazLayout;

// Joins the whole chain from drawing to text: a client paints its window, the capture cuts out a
// rectangle, and the OCR engine reads it from a file. A failure can therefore lie in the cell's
// position, the drawing or the reading.
class PaintedTextOcr : public DesktopTest {
 protected:
  // Returns the recognised characters without line breaks, or "<no capture>" when no picture could
  // be taken. That marker cannot be mistaken for a reading, since the whitelists used here hold
  // neither "<" nor a space.
  std::string read(Handle window, const Rect& rect, const std::string& whitelist,
                   const std::string& psm = "6") {
    const auto image = sim.capture().grab(window, rect);
    if (!image) return "<no capture>";
    const auto file = folder.path() / "picture" / "cell.png";
    // The stream is a temporary, closed at the end of the statement, so the picture is complete on
    // disk before the OCR opens it.
    std::ofstream(file, std::ios::binary) << capture::bmp_bytes(*image);
    const auto reading =
        sim.ocr().read(file, "--psm " + psm + " --oem 3 -c tessedit_char_whitelist=" + whitelist);
    std::string text = reading.text;
    // The engine ends lines with a newline, which would spoil the exact comparisons.
    std::erase(text, '\n');
    return text;
  }

  // Gives each test its own place for the picture file.
  testing_support::ProgramFolder folder{false, false};
};

TEST_F(PaintedTextOcr, AShareHoldingsRowsReadBack) {
  sim.vizezaz_account().set_holding("600000", 1000, 1000);
  sim.vizezaz_account().set_holding("000001", 4800, 4800);
  for (const char* resolution : {"1920_1080", "3440_1440"}) {
    const auto client = sim.start_vizezaz(1, resolution);
    // Taken from the tables of the resolution the client was started with; cells of another
    // resolution would cut the picture at the wrong places.
    const auto layout = *VizezazLayout::load(testing_support::source_dir(), resolution);
    const Handle list = client->handles().holdings_list;
    // Rows count from 0, so row 1 is the second holding set above.
    EXPECT_EQ(read(list, layout.holdings.code_cell_of(1), "0123456789"), "000001") << resolution;
    EXPECT_EQ(read(list, layout.holdings.figure_cell_of(1), "0123456789"), "4800") << resolution;
  }
}

TEST_F(PaintedTextOcr, HongKongAndUsCellsReadBack) {
  sim.huasheng_account().set_holding("00700", 2500, 2500);
  auto client = sim.start_huasheng(1, "港股");
  const Handle position = client->handles().position;
  EXPECT_EQ(read(position, {2, 54, 44, 75}, "1023456897"), "00700");
  // The share count's cell spans x 210 to 244 on the same row as the code, y 54 to 75.
  EXPECT_EQ(read(position, {2 + 208, 54, 44 + 200, 75}, "0123456789"), "2500");

  sim.huasheng_account().set_cash(100000);
  sim.huasheng_account().place("00700", platform::sim::Side::buy, 350.4, 100);
  // Without fees the frozen amount is just 350.4 x 100 = 35,040.
  client->set_buy_fees({0.0, 0.0});
  EXPECT_EQ(read(client->handles().account, {532, 32, 597, 58}, "0123456789.,"), "35,040.00");

  sim.huasheng_account().set_holding("BILI", 100, 100);
  client = sim.start_huasheng(1, "美股");
  // The second holding sits one row lower: 54 + 24 = 78. Page mode 7 has the engine treat the
  // picture as a single line of text, where the default 6 expects a block.
  EXPECT_EQ(read(client->handles().position, {2, 78, 44, 99}, "QWERTYUIOPASDFGHJKLZXCVBNM", "7"),
            "BILI");
  // From 2 + 255 = 257 to 44 + 243 = 287: the share count stands further right than in the Hong
  // Kong list.
  EXPECT_EQ(read(client->handles().position, {2 + 255, 78, 44 + 243, 99}, "0123456789"), "100");
}

TEST_F(PaintedTextOcr, TheTradePanelsPriceReadsBack) {
  sim.market().set_path("BILI", {23.45});
  auto client = sim.start_huasheng(1, "美股");
  const Handle trade = client->handles().trades[0];
  // The double-click below names the panel, but the keys after it follow the foreground window.
  desktop.user_activates(trade);
  // The code field takes the code, Enter loads it.
  desktop.send_message(trade, platform::wm_lbuttondblclk, platform::mk_lbutton,
                       platform::make_long(112, 82));
  sim.sim_clipboard().set_content("BILI");
  sim.keyboard().key_down(platform::vk_control);
  sim.keyboard().key_down(platform::vk_v);
  sim.keyboard().key_up(platform::vk_v);
  sim.keyboard().key_up(platform::vk_control);
  sim.keyboard().key_down(platform::vk_return);
  // The price must read back from both rectangles. They share only the strip from y 53 to 58, so
  // neither reading stands in for the other.
  EXPECT_EQ(read(trade, {185, 32, 244, 58}, "0123456789."), "23.45");
  EXPECT_EQ(read(trade, {185, 53, 242, 76}, "0123456789."), "23.45");
}

// A window of another program over a client's order list: no capture of the list can be made
// until it goes, while the client's other lists stay readable.
TEST_F(PaintedTextOcr, ACoveredOrderListCannotBeCaptured) {
  sim.vizezaz_account().set_holding("600000", 1000, 1000);
  sim.vizezaz_account().place("600000", platform::sim::Side::sell, 10.8, 200);
  const auto vizezaz = sim.start_vizezaz(1, "2560_1440");
  const auto layout = *VizezazLayout::load(testing_support::source_dir(), "2560_1440");
  // The cell is worked out once and read both covered and uncovered, so only the covering can make
  // the difference.
  const Rect order_cell = layout.orders.code_cell_of(0);
  const Handle orders = vizezaz->handles().order_list;
  vizezaz->set_order_list_covered(true);
  EXPECT_EQ(read(orders, order_cell, "0123456789"), "<no capture>");
  // The holdings list of the same client is read while the order list is still covered.
  EXPECT_EQ(read(vizezaz->handles().holdings_list, layout.holdings.code_cell_of(0), "0123456789"),
            "600000");
  vizezaz->set_order_list_covered(false);
  EXPECT_EQ(read(orders, order_cell, "0123456789"), "600000");

  sim.huasheng_account().set_cash(1000000);
  sim.huasheng_account().set_holding("00700", 1000, 1000);
  sim.huasheng_account().place("00700", platform::sim::Side::sell, 380.2, 100);
  const auto huasheng = sim.start_huasheng(1, "港股");
  // Serves both lists, as each draws the code of its first row at the same place in its own
  // window.
  const Rect first_row{2, 54, 44, 75};
  huasheng->set_order_list_covered(true);
  EXPECT_EQ(read(huasheng->handles().order, first_row, "1023456897"), "<no capture>");
  EXPECT_EQ(read(huasheng->handles().position, first_row, "1023456897"), "00700");
  huasheng->set_order_list_covered(false);
  EXPECT_EQ(read(huasheng->handles().order, first_row, "1023456897"), "00700");
}

}  // namespace
}  // namespace sim_testing
