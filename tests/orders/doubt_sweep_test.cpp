// The code in doubt after a submission that was not proved: the broker lists the order late
// (a scripted step here, never a race against the check's limits), and the sweep that clears
// the doubt cancels it, or books it when it filled whole; a list that cannot be read keeps the
// doubt.
#include "orders/doubt_sweep.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "orders/order_record.h"
#include "orders/xiadan_zhongjie.h"
#include "orders_fixture.h"

namespace orders_test {
namespace {

using orders::late_listing_due;
using orders::sweep_doubt;
using orders::sweep_late_listing;
using orders::xiadan_zhongjie;

struct Client {
  const char* market;
  const char* code;
  double price;
  long long quantity;
  long long held;  // the total before
};

void PrintTo(const Client& c, std::ostream* out) { *out << c.market; }

std::string client_name(const ::testing::TestParamInfo<Client>& info) {
  return std::string(info.param.market) == "A股" ? "AShares" : "HongKong";
}

const Client kAShares{"A股", "600000", 9.95, 300, 1000};
const Client kHongKong{"港股", "00700", 299.8, 100, 1000};

class DoubtSweep : public OrdersTest, public ::testing::WithParamInterface<Client> {
 protected:
  // Ten times real time: the 10 s before a sweep may clear the doubt are a whole second, which
  // no slow machine spends between the failure and the test's first sweep.
  explicit DoubtSweep(double clock_speed = 10.0) : OrdersTest(clock_speed) {}

  bool a_shares() const { return std::string(GetParam().market) == "A股"; }
  platform::sim::SimAccount& account() { return a_shares() ? vizezaz() : huasheng(); }

  // A buy the broker does not list in time: its check gives up, its cancels find no row.
  // `before_keys` runs once the client is up, before the buy is entered.
  void fail_a_buy(const std::function<void()>& before_keys = [] {}) {
    fail_an_order(Side::buy, before_keys);
  }
  void fail_an_order(
      Side side, const std::function<void()>& before_keys = [] {}) {
    if (a_shares()) {
      misread_by(start_a_shares());
    } else {
      misread_by(start_huasheng());
    }
    before_keys();
    fail_again(side);
  }
  // An order of the code, the client already up, that the broker does not list in time.
  void fail_again(Side side) {
    const Client c = GetParam();
    const bool buy = side == Side::buy;
    const std::string direction = buy ? "B" : "S";
    xiadan_zhongjie entry;
    if (a_shares()) {
      vizezaz().set_plan({std::nullopt, {}, 0.0});
      if (buy) entry.buy_vizezaz(form, c.code, c.price, c.quantity, direction);
      if (!buy) entry.sell_vizezaz(form, c.code, c.price, c.quantity, direction);
    } else {
      huasheng().set_plan({std::nullopt, {}, 0.0});
      if (buy) entry.buy_huasheng(form, c.code, c.price, c.quantity, direction);
      if (!buy) entry.sell_huasheng(form, c.code, c.price, c.quantity, direction);
    }
    ASSERT_FALSE(form::Tick::zongorder.snapshot());
    ASSERT_TRUE(form::Tick::in_doubt.of(c.code));
    ASSERT_TRUE(
        logged(std::string("xiadan_data2,窗口1 ") + c.code + "递交未确认,核对委托前不再自动下单"));
  }
  // A failed buy the broker lists late, fills by `part` and whose rest is cancelled outside the
  // program before any sweep; then the doubt's sweep, 10 s on, which finds no row of it.
  void fail_a_part_then_cancel_it_outside(long long part) {
    fail_a_buy();
    const auto id = list_late();
    account().fill(id, part);
    account().cancel(id);
    form.platform.clock().sleep(10.0);
    EXPECT_TRUE(sweep_doubt(form, GetParam().code));
  }
  // The client whose order list `cover` and `show_codes` spoil.
  template <typename ClientPtr>
  void misread_by(const ClientPtr& client) {
    cover = [client](bool on) { client->set_order_list_covered(on); };
    cover_figures = [client](bool on) { client->set_figures_covered(on); };
    show_codes = [client](std::optional<std::string> shown) {
      client->set_order_codes_shown(std::move(shown));
    };
  }
  // The broker lists the failed order now.
  std::uint64_t list_late(Side side = Side::buy) {
    const Client c = GetParam();
    const auto id = account().place(c.code, side, c.price, c.quantity);
    EXPECT_TRUE(id);
    return id.value_or(0);
  }
  std::string other_code() const { return a_shares() ? "600001" : "00701"; }
  // The figure the client keeps for a buy standing.
  std::string witness() const { return a_shares() ? "可用资金" : "冻结资金"; }
  void run_out_the_watch() {
    const auto watch = form::Tick::late_listings.of(GetParam().code);
    ASSERT_TRUE(watch);
    form.platform.clock().sleep(watch->until - form.platform.clock().now());
    ASSERT_TRUE(late_listing_due(form, GetParam().code));
  }
  // The failed orders the code's watch still tells the total against; not the record of a
  // fill booked just now, which only the sweep after it reads.
  std::size_t failed_orders_watched() const {
    const auto watch = form::Tick::late_listings.of(GetParam().code);
    if (!watch) return 0;
    return static_cast<std::size_t>(
        std::count_if(watch->orders.begin(), watch->orders.end(),
                      [](const form::WatchedOrder& w) { return w.listing_until > 0.0; }));
  }
  std::string line(const std::string& tail) const {
    return std::string("orders.sweep_doubt,窗口1 ") + GetParam().code + tail;
  }
  // The failed buy (or sell), then its doubt's sweep 10 s later, which finds nothing: the code
  // is then watched for the order's late listing.
  void fail_and_sweep_nothing(Side side = Side::buy) {
    const Client c = GetParam();
    fail_an_order(side);
    form.platform.clock().sleep(10.0);
    ASSERT_TRUE(sweep_doubt(form, c.code));
    ASSERT_FALSE(form::Tick::in_doubt.of(c.code));
    ASSERT_TRUE(form::Tick::late_listings.of(c.code));
    ASSERT_TRUE(account().open_orders().empty());
  }
  // A buy of the grid's that fills whole and is booked, as the fill watcher books it.
  void grid_buy_fills() {
    const Client c = GetParam();
    const auto id = account().place(c.code, Side::buy, c.price, c.quantity);
    ASSERT_TRUE(id);
    account().fill(*id, c.quantity);
    ASSERT_TRUE(orders::book_whole(form, grid_buy(), "全部成交"));
  }
  // The record of a buy of the grid's, entered on the total before.
  form::PendingOrder grid_buy() const {
    const Client c = GetParam();
    form::PendingOrder own;
    own.code = c.code;
    own.price = c.price;
    own.quantity = c.quantity;
    own.direction = "B";
    own.total_before = c.held;
    return own;
  }

  std::function<void(bool)> cover;
  // Covers the holdings list's figures: the total cannot be read.
  std::function<void(bool)> cover_figures;
  // What the client's order rows show in place of their code; nothing: their own.
  std::function<void(std::optional<std::string>)> show_codes;
};

TEST_P(DoubtSweep, AnOrderListedLateIsCancelledNotBeforeTenSeconds) {
  const Client c = GetParam();
  fail_a_buy();
  list_late();
  // The broker may still be about to list it: too early for a sweep to tell.
  EXPECT_FALSE(sweep_doubt(form, c.code));
  EXPECT_EQ(account().open_orders().size(), 1u);
  form.platform.clock().sleep(10.0);
  EXPECT_TRUE(sweep_doubt(form, c.code));
  EXPECT_TRUE(account().open_orders().empty());
  EXPECT_FALSE(form::Tick::in_doubt.of(c.code));
  EXPECT_TRUE(logged(line("撤销未跟踪的委托1笔")));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "0");
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
}

TEST_P(DoubtSweep, AnOrderListedLateThatFilledIsBookedOnce) {
  const Client c = GetParam();
  fail_a_buy();
  account().fill(list_late(), c.quantity);
  form.platform.clock().sleep(10.0);
  EXPECT_TRUE(sweep_doubt(form, c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), std::to_string(c.quantity));
  EXPECT_EQ(form.ui.jijia_txt.text(), a_shares() ? "9.95" : "299.8");
  // The booking is followed by one more read of the code's rows, which books nothing again and
  // clears the code.
  EXPECT_TRUE(sweep_doubt(form, c.code));
  EXPECT_FALSE(form::Tick::in_doubt.of(c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), std::to_string(c.quantity));
  EXPECT_TRUE(sweep_doubt(form, c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), std::to_string(c.quantity));
}

TEST_P(DoubtSweep, AListThatCannotBeReadKeepsTheCodeInDoubt) {
  const Client c = GetParam();
  fail_a_buy();
  list_late();
  form.platform.clock().sleep(10.0);
  cover(true);
  EXPECT_FALSE(sweep_doubt(form, c.code));
  EXPECT_TRUE(form::Tick::in_doubt.of(c.code));
  EXPECT_EQ(account().open_orders().size(), 1u);
  EXPECT_TRUE(logged(line("委托列表读不出,暂不自动下单")));
  cover(false);
  EXPECT_TRUE(sweep_doubt(form, c.code));
  EXPECT_TRUE(account().open_orders().empty());
}

// The broker lists the failed order only after the doubt's sweep: the sweep right before the
// grid's next order cancels it, and the order may go in.
TEST_P(DoubtSweep, AnOrderListedAfterTheSweepIsCancelledBeforeTheNextOrder) {
  const Client c = GetParam();
  fail_and_sweep_nothing();
  list_late();
  EXPECT_TRUE(sweep_late_listing(form, c.code));
  EXPECT_TRUE(account().open_orders().empty());
  EXPECT_TRUE(logged(line("撤销未跟踪的委托1笔")));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "0");
  // Still within its time: the next order is swept before as well.
  EXPECT_TRUE(form::Tick::late_listings.of(c.code));
}

// The grid's own next order fills whole and is booked; the failed order listed after that and
// cancelled is no fill of its own, though the total now stands its quantity above the failed
// order's total before. One listed and filled later is booked, once.
TEST_P(DoubtSweep, ALateListingIsToldApartFromTheGridsOwnFills) {
  const Client c = GetParam();
  const std::string one = std::to_string(c.quantity), two = std::to_string(2 * c.quantity);
  fail_and_sweep_nothing();
  grid_buy_fills();
  ASSERT_EQ(form.ui.duokongnum_txt.text(), one);
  list_late();
  EXPECT_TRUE(sweep_late_listing(form, c.code));
  EXPECT_TRUE(account().open_orders().empty());
  EXPECT_EQ(form.ui.duokongnum_txt.text(), one);

  account().fill(list_late(), c.quantity);
  EXPECT_TRUE(sweep_late_listing(form, c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), two);
  EXPECT_EQ(failed_orders_watched(), 0u);
  EXPECT_TRUE(sweep_late_listing(form, c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), two);
}

// A list that cannot be read before an order enters nothing and puts the code back in doubt,
// its failed order still watched; the doubt's sweep, once the list reads, cancels what stands
// and watches on.
TEST_P(DoubtSweep, AListNotReadBeforeAnOrderPutsTheCodeBackInDoubt) {
  const Client c = GetParam();
  fail_and_sweep_nothing();
  list_late();
  cover(true);
  EXPECT_FALSE(sweep_late_listing(form, c.code));
  EXPECT_TRUE(form::Tick::in_doubt.of(c.code));
  EXPECT_EQ(failed_orders_watched(), 1u);
  EXPECT_EQ(account().open_orders().size(), 1u);
  cover(false);
  EXPECT_TRUE(sweep_doubt(form, c.code));
  EXPECT_TRUE(account().open_orders().empty());
  EXPECT_FALSE(form::Tick::in_doubt.of(c.code));
  EXPECT_TRUE(form::Tick::late_listings.of(c.code));
}

// A second order of the code fails while the first is still watched: both stay owed. The first,
// a buy, is listed late and fills: it is booked, though the later failure was a sell the total
// moved against; the sell, listed and filled after, is booked too.
TEST_P(DoubtSweep, AnOrderFailedWhileAnEarlierIsWatchedKeepsBothOwed) {
  const Client c = GetParam();
  const std::string one = std::to_string(c.quantity);
  fail_and_sweep_nothing(Side::buy);
  fail_again(Side::sell);
  form.platform.clock().sleep(10.0);
  ASSERT_TRUE(sweep_doubt(form, c.code));
  EXPECT_EQ(failed_orders_watched(), 2u);

  account().fill(list_late(Side::buy), c.quantity);
  EXPECT_TRUE(sweep_late_listing(form, c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), one);
  EXPECT_TRUE(logged_containing("递交失败后已经全部成交"));
  EXPECT_EQ(failed_orders_watched(), 1u);

  account().fill(list_late(Side::sell), c.quantity);
  EXPECT_TRUE(sweep_doubt(form, c.code));
  EXPECT_TRUE(sweep_late_listing(form, c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "0");
  EXPECT_EQ(failed_orders_watched(), 0u);
  EXPECT_TRUE(sweep_late_listing(form, c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "0");
}

// The failed order is listed late and fills in part while its rows read as another code's: the
// doubt's sweep sees no row of it and a total moved by less than the order, but the funds still
// hold its rest, so the code stays in doubt and no order goes in beside it. When the rest fills,
// the order is booked whole, once.
TEST_P(DoubtSweep, AnOrderFilledInPartBehindMisreadRowsIsBookedWhenItFillsWhole) {
  const Client c = GetParam();
  const long long part = c.quantity / 3;
  fail_a_buy();
  const auto id = list_late();
  account().fill(id, part);
  show_codes(other_code());
  form.platform.clock().sleep(10.0);
  EXPECT_FALSE(sweep_doubt(form, c.code));
  EXPECT_TRUE(logged_containing(line("委托列表没有本代码的委托,但" + witness())));
  EXPECT_EQ(account().open_orders().size(), 1u);
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "0");
  EXPECT_EQ(failed_orders_watched(), 1u);

  account().fill(id, c.quantity - part);
  show_codes(std::nullopt);
  EXPECT_TRUE(sweep_doubt(form, c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), std::to_string(c.quantity));
  EXPECT_TRUE(sweep_late_listing(form, c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), std::to_string(c.quantity));
  EXPECT_EQ(failed_orders_watched(), 0u);
  EXPECT_TRUE(sweep_late_listing(form, c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), std::to_string(c.quantity));
}

// The sweep itself cancels the rest of a part-filled order: that part is all it ever fills, and
// it is counted into the net position, once; the code stays watched for a late listing, with no
// fill of the order left to book.
TEST_P(DoubtSweep, APartFillWhoseRestTheSweepCancelledIsCountedOnce) {
  const Client c = GetParam();
  const long long part = c.quantity / 3;
  fail_a_buy();
  account().fill(list_late(), part);
  form.platform.clock().sleep(10.0);
  EXPECT_TRUE(sweep_doubt(form, c.code));
  EXPECT_TRUE(account().open_orders().empty());
  const auto watch = form::Tick::late_listings.of(c.code);
  ASSERT_TRUE(watch);
  EXPECT_TRUE(watch->orders.empty());
  EXPECT_EQ(form.ui.duokongnum_txt.text(), std::to_string(part));
  EXPECT_TRUE(sweep_late_listing(form, c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), std::to_string(part));
}

// The sweep cancels the rest of a part-filled order, but the total cannot be read after it: the
// next sweep finds no row and counts the part then. Left for the watch's last sweep, it would be
// lost once a later failure of the code replaced the order the watch tells its fill against.
TEST_P(DoubtSweep, APartWhoseRestTheSweepCancelledBeforeTheTotalFailedIsCountedAtTheNextSweep) {
  const Client c = GetParam();
  const long long part = c.quantity / 3;
  fail_a_buy();
  account().fill(list_late(), part);
  cover_figures(true);
  form.platform.clock().sleep(10.0);
  EXPECT_FALSE(sweep_doubt(form, c.code));
  EXPECT_TRUE(account().open_orders().empty());
  EXPECT_TRUE(logged(line("持仓读不出,暂不自动下单")));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "0");

  cover_figures(false);
  EXPECT_TRUE(sweep_doubt(form, c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), std::to_string(part));
  const auto watch = form::Tick::late_listings.of(c.code);
  ASSERT_TRUE(watch);
  EXPECT_TRUE(watch->orders.empty());
  EXPECT_TRUE(sweep_late_listing(form, c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), std::to_string(part));
}

// The failed order is listed late, fills in part and its rest is cancelled before any sweep
// finds a row of it: no sweep cancels anything, and the watch's last sweep, which finds no row
// of the code when its time is up, counts the part once.
TEST_P(DoubtSweep, APartFillWhoseRestWentBeforeTheSweepsIsCountedAtTheWatchsEnd) {
  const Client c = GetParam();
  const long long part = c.quantity / 3;
  fail_a_part_then_cancel_it_outside(part);
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "0");
  ASSERT_TRUE(form::Tick::late_listings.of(c.code));
  form.platform.clock().sleep(orders::kListingWindow);
  EXPECT_TRUE(sweep_late_listing(form, c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), std::to_string(part));
  EXPECT_FALSE(form::Tick::late_listings.of(c.code));
  EXPECT_TRUE(sweep_late_listing(form, c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), std::to_string(part));
}

// An order the broker listed too late for any watch fills whole while the grid's own order stands
// unfilled: the total moved by the grid order's quantity, so the fill watcher books it as the
// grid's. The code's rows are swept before its next order: the grid's order is cancelled, or
// booked too when its own fill came first, and the code is then clear.
class FillOfAnotherOrder : public DoubtSweep {
 protected:
  void book_it_as_the_grids(bool own_fills_first) {
    const Client c = GetParam();
    if (a_shares()) {
      misread_by(start_a_shares());
    } else {
      misread_by(start_huasheng());
    }
    const auto own = account().place(c.code, Side::buy, c.price, c.quantity);
    const auto late = account().place(c.code, Side::buy, c.price, c.quantity);
    ASSERT_TRUE(own && late);
    account().fill(*late, c.quantity);
    ASSERT_TRUE(orders::book_whole(form, grid_buy(), "全部成交"));
    ASSERT_TRUE(form::Tick::in_doubt.of(c.code));
    if (own_fills_first) account().fill(*own, c.quantity);
    EXPECT_TRUE(sweep_doubt(form, c.code));
    EXPECT_TRUE(account().open_orders().empty());
    EXPECT_TRUE(sweep_doubt(form, c.code));
    EXPECT_FALSE(form::Tick::in_doubt.of(c.code));
    const long long net = (own_fills_first ? 2 : 1) * c.quantity;
    EXPECT_EQ(form.ui.duokongnum_txt.text(), std::to_string(net));
  }
};

TEST_P(FillOfAnotherOrder, LeavesTheGridsOwnOrderCancelled) { book_it_as_the_grids(false); }

TEST_P(FillOfAnotherOrder, BooksTheGridsOwnOrderWhenItFilledBeforeTheSweep) {
  book_it_as_the_grids(true);
}

INSTANTIATE_TEST_SUITE_P(Clients, FillOfAnotherOrder, ::testing::Values(kAShares, kHongKong),
                         client_name);

INSTANTIATE_TEST_SUITE_P(Clients, DoubtSweep, ::testing::Values(kAShares, kHongKong), client_name);

// A hundred times real time: the two minutes of the watch are a second.
class LateListingWindow : public DoubtSweep {
 protected:
  LateListingWindow() : DoubtSweep(100.0) {}

  void misread_at_the_last_sweep_keeps_the_doubt(Side side, const std::string& witness) {
    const Client c = GetParam();
    fail_and_sweep_nothing(side);
    run_out_the_watch();
    list_late(side);
    show_codes(other_code());
    EXPECT_FALSE(sweep_late_listing(form, c.code));
    EXPECT_TRUE(form::Tick::in_doubt.of(c.code));
    EXPECT_EQ(failed_orders_watched(), 1u);
    EXPECT_TRUE(logged_containing(line("委托列表没有本代码的委托,但" + witness)));
    EXPECT_FALSE(sweep_doubt(form, c.code));
    EXPECT_EQ(account().open_orders().size(), 1u);

    show_codes(std::nullopt);
    EXPECT_TRUE(sweep_doubt(form, c.code));
    EXPECT_TRUE(account().open_orders().empty());
    EXPECT_FALSE(form::Tick::in_doubt.of(c.code));
    EXPECT_FALSE(form::Tick::late_listings.of(c.code));
  }

  void nothing_held_at_the_last_sweep_ends_the_watch(Side side) {
    const Client c = GetParam();
    fail_and_sweep_nothing(side);
    grid_buy_fills();
    ASSERT_TRUE(sweep_doubt(form, c.code));
    misread_last_sweep_ends_the_watch();
    EXPECT_TRUE(account().open_orders().empty());
  }

  // The watch runs out, and its last sweep reads rows of another code only: the watch ends and
  // the code is clear.
  void misread_last_sweep_ends_the_watch() {
    const Client c = GetParam();
    run_out_the_watch();
    show_codes(other_code());
    EXPECT_TRUE(sweep_late_listing(form, c.code));
    EXPECT_FALSE(form::Tick::late_listings.of(c.code));
    EXPECT_FALSE(form::Tick::in_doubt.of(c.code));
  }
};

// The watch runs out two minutes after the failure: its last sweep is then due, whether or not
// the grid enters an order, and cancels an order listed just before; then the code is no longer
// watched.
TEST_P(LateListingWindow, TheLastSweepFallsDueWhenTheWatchRunsOut) {
  const Client c = GetParam();
  fail_and_sweep_nothing();
  EXPECT_FALSE(late_listing_due(form, c.code));
  const auto watch = form::Tick::late_listings.of(c.code);
  ASSERT_TRUE(watch);
  form.platform.clock().sleep(watch->until - form.platform.clock().now());
  EXPECT_TRUE(late_listing_due(form, c.code));
  list_late();
  EXPECT_TRUE(sweep_late_listing(form, c.code));
  EXPECT_TRUE(account().open_orders().empty());
  EXPECT_FALSE(form::Tick::late_listings.of(c.code));
  EXPECT_FALSE(late_listing_due(form, c.code));
}

// At the watch's last sweep the order list reads without a row of the code while its rows show
// another code. The failed buy, listed just before, stands behind them: the funds it holds keep
// the code in doubt, with one line, however often the list misreads; once its row reads again,
// the doubt's sweep cancels it and the code is clear. A sell so by the sellable shares.
TEST_P(LateListingWindow, ABuyBehindMisreadRowsAtTheLastSweepKeepsTheCodeInDoubt) {
  misread_at_the_last_sweep_keeps_the_doubt(Side::buy, witness());
}

TEST_P(LateListingWindow, ASellBehindMisreadRowsAtTheLastSweepKeepsTheCodeInDoubt) {
  misread_at_the_last_sweep_keeps_the_doubt(Side::sell, "持仓中不可卖的股数");
}

// The failed buy is listed late, fills two thirds and its rest is cancelled outside before any
// sweep: what the fill paid is no rest standing, so the sweeps let orders go in and the last
// counts the part once.
TEST_P(LateListingWindow, TheFundsAPartPaidAreNoRestStanding) {
  const Client c = GetParam();
  const long long part = 2 * c.quantity / 3;
  fail_a_part_then_cancel_it_outside(part);
  EXPECT_TRUE(sweep_late_listing(form, c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "0");
  run_out_the_watch();
  EXPECT_TRUE(sweep_late_listing(form, c.code));
  EXPECT_EQ(form.ui.duokongnum_txt.text(), std::to_string(part));
  EXPECT_FALSE(form::Tick::late_listings.of(c.code));
  EXPECT_FALSE(form::Tick::in_doubt.of(c.code));
}

// The same misread list, and the funds cannot be read either: a reading that failed is never
// "nothing there", so the code stays in doubt until both read.
TEST_P(LateListingWindow, AWitnessThatCannotBeReadKeepsTheCodeInDoubt) {
  const Client c = GetParam();
  fail_and_sweep_nothing();
  run_out_the_watch();
  list_late();
  show_codes(other_code());
  auto& funds = a_shares() ? form.jiner_jubin : form.panel_account;
  const platform::Handle shown = funds.load();
  funds = 0;
  EXPECT_FALSE(sweep_late_listing(form, c.code));
  EXPECT_TRUE(form::Tick::in_doubt.of(c.code));
  EXPECT_TRUE(logged_containing(line("委托列表没有本代码的委托," + witness() + "读不出")));
  EXPECT_EQ(account().open_orders().size(), 1u);

  funds = shown;
  show_codes(std::nullopt);
  EXPECT_TRUE(sweep_doubt(form, c.code));
  EXPECT_TRUE(account().open_orders().empty());
  EXPECT_FALSE(form::Tick::in_doubt.of(c.code));
}

// The misread list at the last sweep while nothing of the failed order stands: the witness
// agrees, and the watch ends as it always did. The grid's own buy of the code that filled
// during the watch does not pass for the failed order (it moved the A-share funds for good, and
// an A-share bought today is not yet sellable).
TEST_P(LateListingWindow, ABuysWitnessShowingNothingHeldEndsTheWatch) {
  nothing_held_at_the_last_sweep_ends_the_watch(Side::buy);
}

TEST_P(LateListingWindow, ASellsWitnessShowingNothingHeldEndsTheWatch) {
  nothing_held_at_the_last_sweep_ends_the_watch(Side::sell);
}

// A buy of another code that stood since before the failed one's keys holds funds of its own:
// the witness tells it apart, and the watch ends. (The A-share check's cancel from the order
// book takes the account's newest order, which would be that buy.)
TEST_P(LateListingWindow, AnotherCodesBuyFromBeforeTheKeysIsToldApart) {
  const Client c = GetParam();
  if (a_shares()) GTEST_SKIP() << "the failed check cancels the newest order";
  std::optional<std::uint64_t> other;
  fail_a_buy([&] { other = account().place(other_code(), Side::buy, c.price, c.quantity); });
  ASSERT_TRUE(other);
  form.platform.clock().sleep(10.0);
  ASSERT_TRUE(sweep_doubt(form, c.code));
  misread_last_sweep_ends_the_watch();
  ASSERT_EQ(account().open_orders().size(), 1u);
  EXPECT_EQ(account().open_orders()[0].id, *other);
}

INSTANTIATE_TEST_SUITE_P(Clients, LateListingWindow, ::testing::Values(kAShares, kHongKong),
                         client_name);

// A start of automatic trading puts the code in doubt at once: an order left standing by an
// earlier run, or typed in the client by hand, is cancelled before the first automatic order;
// a doubt raised by a failure just before keeps its later time and its order.
TEST_F(OrdersTest, AStartSweepsAtOnceButDoesNotHurryAFailuresSweep) {
  start_a_shares();
  vizezaz().place("600000", Side::sell, 10.5, 100);
  auto& clock = form.platform.clock();
  form::Tick::in_doubt.raise("600000", clock.now());
  EXPECT_TRUE(sweep_doubt(form, "600000"));
  EXPECT_TRUE(vizezaz().open_orders().empty());

  form::PendingOrder failed;
  failed.code = "600000";
  failed.quantity = 100;
  failed.direction = "B";
  // A failure whose sweep lies far ahead, then a start.
  const double failure_sweep = clock.now() + 1000.0;
  orders::doubt_failed_order("600000", failure_sweep, clock.now(), failed);
  form::Tick::in_doubt.raise("600000", clock.now());
  const auto doubt = form::Tick::in_doubt.of("600000");
  ASSERT_TRUE(doubt);
  EXPECT_EQ(doubt->sweep_from, failure_sweep);
  const auto watch = form::Tick::late_listings.of("600000");
  ASSERT_TRUE(watch && watch->orders.size() == 1);
  EXPECT_EQ(watch->orders[0].order.quantity, 100);
  EXPECT_FALSE(sweep_doubt(form, "600000"));
}

}  // namespace
}  // namespace orders_test
