/*
 * Operates the simulated Vizezaz client through window messages and checks the account behind it,
 * the texts of its controls and the rows it paints. Boxes are filled by a paste message, orders
 * are placed by order keys sent to the quantity boxes, and buttons, tabs and the order book take
 * clicks in their own coordinates. Since messages name their window, nothing here depends on which
 * window is in front. The last tests load the layout alone, from shipped, damaged and unreadable
 * tables, and expect either a usable layout or none.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/keyboard.h"
#include "sim/desktop_fixture.h"

namespace sim_testing {
namespace {

using platform::make_long;
using platform::sim::OpenOrder;
using platform::sim::Side;
using platform::sim::VizezazLayout;

// Starts a client with two trade panels for each test; panel is the first of them.
class VizezazClientTest : public DesktopTest {
 protected:
  VizezazClientTest() {
    sim.vizezaz_account().set_cash(100000);
    // 1000 shares held but only 800 sellable, so a test can tell which of the two limits a sell.
    sim.vizezaz_account().set_holding("600000", 1000, 800);
    client = sim.start_vizezaz(2, "2560_1440");
    panel = client->handles().panels.at(0);
  }

  // The ASSERT leaves only this helper when a window does not answer; the test itself goes on with
  // a failure noted.
  void send(Handle h, platform::Message m, platform::WParam w = 0, platform::LParam l = 0) {
    ASSERT_TRUE(desktop.send_message(h, m, w, l).has_value());
  }
  void click(Handle h, int x, int y) {
    send(h, platform::wm_lbuttondown, platform::mk_lbutton, make_long(x, y));
    send(h, platform::wm_lbuttonup, platform::mk_lbutton, make_long(x, y));
  }
  // The box takes the text from the clipboard on the message itself, so it needs neither focus nor
  // Ctrl+V.
  void paste(Handle box, const std::string& text) {
    sim.sim_clipboard().set_content(text);
    send(box, platform::wm_paste);
  }
  // The fallback keeps a window that gives no text apart from a box that is merely empty.
  std::string text(Handle h) { return desktop.control_text(h).value_or("<none>"); }

  std::shared_ptr<platform::sim::VizezazClient> client;
  // Held by value: it keeps the handles the panel had at the start.
  platform::sim::VizezazPanel panel;
};

TEST_F(VizezazClientTest, BoxesTakeDoubleClickBackspaceAndPaste) {
  paste(panel.buy_price, "12.3");
  // Without a selection a paste is appended, so "12.3" and "4" make "12.34", and Backspace takes
  // off one character.
  paste(panel.buy_price, "4");
  EXPECT_EQ(text(panel.buy_price), "12.34");
  send(panel.buy_price, platform::wm_keydown, platform::vk_back);
  EXPECT_EQ(text(panel.buy_price), "12.3");
  // The double-click selects the whole text, so the next paste replaces it. Followed by Backspace
  // instead, as below, it empties the box.
  send(panel.buy_price, platform::wm_lbuttondblclk, platform::mk_lbutton, make_long(90, 17));
  paste(panel.buy_price, "9.5");
  EXPECT_EQ(text(panel.buy_price), "9.5");
  send(panel.buy_price, platform::wm_lbuttondblclk, platform::mk_lbutton, make_long(90, 17));
  send(panel.buy_price, platform::wm_keydown, platform::vk_back);
  EXPECT_EQ(text(panel.buy_price), "");
}

TEST_F(VizezazClientTest, OrderKeysInTheQuantityBoxesPlaceThePanelsOrder) {
  paste(panel.code, "600000");
  paste(panel.buy_price, "4.5");
  paste(panel.buy_quantity, "1000");
  paste(panel.sell_price, "4.6");
  paste(panel.sell_quantity, "300");
  // 100000 / 4.5 is 22222 shares, which comes to 22200 in full hundreds. The sell side shows the
  // 800 sellable shares, not the 1000 held.
  EXPECT_EQ(text(panel.max_buy), "22200");
  EXPECT_EQ(text(panel.max_sell), "800");
  // A key of the other side, or in a price box, places nothing.
  send(panel.sell_quantity, platform::wm_keydown, platform::vk_buy);
  send(panel.buy_price, platform::wm_keydown, platform::vk_buy);
  EXPECT_TRUE(sim.vizezaz_account().open_orders().empty());

  // The buy goes first, which puts it at index 0 of the open orders.
  send(panel.buy_quantity, platform::wm_keydown, platform::vk_buy);
  send(panel.sell_quantity, platform::wm_keydown, platform::vk_sell);
  const auto orders = sim.vizezaz_account().open_orders();
  ASSERT_EQ(orders.size(), 2u);
  EXPECT_EQ(orders[0].code, "600000");
  EXPECT_EQ(orders[0].side, Side::buy);
  EXPECT_EQ(orders[0].price, 4.5);
  EXPECT_EQ(orders[0].quantity, 1000);
  EXPECT_EQ(orders[1].side, Side::sell);
  EXPECT_EQ(orders[1].quantity, 300);
  // The figures move by exactly the order quantities, the available funds by the amount and
  // its fee.
  EXPECT_EQ(text(panel.max_buy), "21200");
  EXPECT_EQ(text(panel.max_sell), "500");
  EXPECT_EQ(text(client->handles().available_cash), "95495.00");
}

TEST_F(VizezazClientTest, RefusesOrdersItCannotTake) {
  paste(panel.code, "600000");
  paste(panel.buy_price, "abc");
  paste(panel.buy_quantity, "100");
  // The key is still answered, as send() requires; the refusal shows only in the empty order list.
  // "abc" is no price, so the valid quantity does not help.
  send(panel.buy_quantity, platform::wm_keydown, platform::vk_buy);
  paste(panel.sell_price, "4.6");
  paste(panel.sell_quantity, "900");  // more than the 800 sellable
  send(panel.sell_quantity, platform::wm_keydown, platform::vk_sell);
  EXPECT_TRUE(sim.vizezaz_account().open_orders().empty());
}

TEST_F(VizezazClientTest, CancelButtonsAndRowsCancelOrders) {
  auto& account = sim.vizezaz_account();
  const auto& h = client->handles();
  const auto b1 = *account.place("600000", Side::buy, 4.5, 100);
  account.place("600000", Side::sell, 4.7, 100);
  const auto b2 = *account.place("600036", Side::buy, 30.0, 100);
  // Ids in the order of the open orders, oldest first, so a comparison shows which order went and
  // not just how many are left.
  const auto ids = [&] {
    std::vector<std::uint64_t> out;
    for (const OpenOrder& o : account.open_orders()) out.push_back(o.id);
    return out;
  };
  // A double-click on the second row of the open orders cancels that order.
  const int row1_y = 28 + 24;  // 2560_1440: the first row's code cell at y 28, rows 24 apart
  // The rows are b1, the sell and b2. Row 1, at y 28 + 24 = 52, is the sell, so both buys remain.
  send(h.order_list, platform::wm_lbuttondblclk, platform::mk_lbutton, make_long(10, row1_y));
  EXPECT_EQ(ids(), (std::vector<std::uint64_t>{b1, b2}));
  // Not while the list shows the fills.
  click(h.fills_tab, 47, 21);
  EXPECT_TRUE(client->showing_fills());
  // Aims at the first row, where b1 would be cancelled if the list were showing orders.
  send(h.order_list, platform::wm_lbuttondblclk, platform::mk_lbutton, make_long(10, 28));
  EXPECT_EQ(ids().size(), 2u);
  click(h.orders_tab, 47, 21);
  // Takes the newer buy, b2, and leaves b1.
  click(h.book_cancel, 26, 10);
  EXPECT_EQ(ids(), (std::vector<std::uint64_t>{b1}));
  // A fresh sell beside b1, so that the button for buys has something it must spare.
  account.place("600000", Side::sell, 4.7, 100);
  click(h.cancel_buys, 41, 13);
  ASSERT_EQ(account.open_orders().size(), 1u);
  EXPECT_EQ(account.open_orders()[0].side, Side::sell);
  click(h.cancel_all, 41, 13);
  EXPECT_TRUE(account.open_orders().empty());
  // Cancelling gives back everything frozen, fees included: the funds and the sellable shares are
  // at their starting values.
  EXPECT_EQ(account.available_cash(), 100000.0);
  EXPECT_EQ(account.sellable("600000"), 800);
}

TEST_F(VizezazClientTest, OrderBookClicksPutTheLevelsPriceIntoThePriceBoxes) {
  sim.market().set_path("600000", {10.0});
  paste(panel.code, "600000");
  // 2560_1440: sell 1 at y 90, buy 1 at y 110, 20 apart; the market's bid is the last price
  // and the ask one step above. The max-buy reading's click at (56, 110) lands on the best bid.
  click(panel.order_book, 56, 110);
  // One click fills the price boxes of both sides, whichever side of the book it hits.
  EXPECT_EQ(text(panel.buy_price), "10.00");
  EXPECT_EQ(text(panel.sell_price), "10.00");
  // Sell 1 is one step of 0.01 above the bid: 10.01. The x differs from the first click, as the
  // height picks the level.
  click(panel.order_book, 130, 90);
  EXPECT_EQ(text(panel.buy_price), "10.01");
  // y 150 is buy 3, two steps below the bid: 10.00 - 0.02 = 9.98.
  click(panel.order_book, 130, 110 + 2 * 20);
  EXPECT_EQ(text(panel.buy_price), "9.98");
  // y 10 is sell 5, four steps above sell 1: 10.01 + 0.04 = 10.05.
  click(panel.order_book, 130, 90 - 4 * 20);
  EXPECT_EQ(text(panel.sell_price), "10.05");
}

TEST_F(VizezazClientTest, ListsDrawTheirRowsInTheCellsOfThePointTable) {
  auto& account = sim.vizezaz_account();
  account.set_holding("000001", 4800, 4800);
  const auto layout = *VizezazLayout::load(testing_support::source_dir(), "2560_1440");
  // Changes the existing holding, which keeps its place as row 0, and lowers its sellable shares
  // so that they differ from the total.
  account.set_holding("600000", 1000, 700);
  const auto picture = sim.painter().paint(client->handles().holdings_list);
  ASSERT_TRUE(picture.has_value());
  // Code, total and sellable shares of each row.
  ASSERT_EQ(picture->runs.size(), 6u);
  // Demands the full height within the cell but only the start of the text across it; a long text
  // may run past the right edge.
  const auto inside = [](const platform::sim::TextRun& run, const platform::Rect& cell) {
    return run.x >= cell.x1 && run.y >= cell.y1 && run.y + run.pixel_height <= cell.y2 &&
           run.x < cell.x2;
  };
  EXPECT_EQ(picture->runs[2].text, "700");
  EXPECT_EQ(picture->runs[3].text, "000001");
  EXPECT_TRUE(inside(picture->runs[3], layout.holdings.code_cell_of(1)));
  EXPECT_EQ(picture->runs[4].text, "4800");
  EXPECT_TRUE(inside(picture->runs[4], layout.holdings.figure_cell_of(1)));
  EXPECT_EQ(picture->runs[5].text, "4800");
  // The sellable count begins right of the cell for the total, so a reading of that cell does not
  // pick up both numbers.
  EXPECT_GT(picture->runs[5].x, layout.holdings.figure_cell_of(1).x2);
  for (const auto& run : picture->runs) EXPECT_EQ(run.pixel_height, 14);
  EXPECT_GE(picture->width, layout.holdings.figure_cell_of(0).x2);
}

TEST_F(VizezazClientTest, AClosedPanelsControlsAreGone) {
  // Panels are numbered from 1 here but stored from 0, so closing panel 2 removes the controls of
  // panels[1] and leaves the first panel alone.
  client->close_panel(2);
  EXPECT_FALSE(desktop.exists(client->handles().panels[1].trade));
  EXPECT_TRUE(desktop.exists(panel.trade));
  sim.stop_vizezaz();
  EXPECT_EQ(desktop.find_window("专业版下单"), 0);
  EXPECT_EQ(sim.vizezaz(), nullptr);
}

#ifndef _WIN32  // FIFOs and /dev/zero are POSIX's
// The simulated client reads the layout as the program reads its tables: a point table that is
// a FIFO or a size table that is /dev/zero gives no layout instead of a start that hangs.
TEST(VizezazLayoutTest, TablesThatAreNoRegularFilesGiveNoLayout) {
  testing_support::ProgramFolder folder(false, true);
  const auto points = folder / "data/A股/point/2560_1440.csv";
  // The old file has to go first, as mkfifo and create_symlink both fail on a path that exists.
  std::filesystem::remove(points);
  ASSERT_EQ(mkfifo(points.c_str(), 0600), 0);
  EXPECT_FALSE(VizezazLayout::load(folder.path(), "2560_1440").has_value());

  // Another resolution than above, so the FIFO left in place there cannot be the reason for this
  // refusal.
  const auto sizes = folder / "data/A股/size/1920_1080.csv";
  std::filesystem::remove(sizes);
  std::filesystem::create_symlink("/dev/zero", sizes);
  EXPECT_FALSE(VizezazLayout::load(folder.path(), "1920_1080").has_value());
}
#endif

TEST(VizezazLayoutTest, ShippedTablesOfEveryResolutionGiveALayout) {
  for (const char* resolution : kResolutions) {
    const auto layout = VizezazLayout::load(testing_support::source_dir(), resolution);
    ASSERT_TRUE(layout.has_value()) << resolution;
    EXPECT_GT(layout->holdings.row_height, 0);
  }
  // A resolution without tables gives an empty result, not an exception.
  EXPECT_FALSE(VizezazLayout::load(testing_support::source_dir(), "800_600").has_value());
  base::Table sizes = shipped_table("size", "2560_1440");
  // A single number, unlike the pair written into cell (0, 1) below, is enough to refuse the whole
  // table.
  sizes.set(0, 4, "240");
  EXPECT_FALSE(VizezazLayout::from_tables(sizes, shipped_table("point", "2560_1440")));

  // Sizes and positions beyond any screen make no layout rather than windows that overflow.
  sizes = shipped_table("size", "2560_1440");
  // The largest 32-bit signed int: adding anything positive to it would overflow.
  sizes.set(0, 1, "2147483647,2147483647");
  EXPECT_FALSE(VizezazLayout::from_tables(sizes, shipped_table("point", "2560_1440")));
  // Now the size table is intact, so the refusal must come from the position.
  base::Table points = shipped_table("point", "2560_1440");
  points.set(0, 3, "2147483647");
  EXPECT_FALSE(VizezazLayout::from_tables(shipped_table("size", "2560_1440"), points));
}

}  // namespace
}  // namespace sim_testing
