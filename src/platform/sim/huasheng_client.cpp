/*
 * Turns clicks and keys at fixed points into form state, and from there into orders and
 * cancellations on the account, then draws account and market data back as text runs. message()
 * and key() are two input routes into the same per-panel state; paint() only reads it. One
 * non-recursive mutex guards that state: the input, paint and accessor methods lock it once, and
 * the private helpers they call rely on it being held, so a helper must not call a locking public
 * method. The account, market and clipboard are also called under that lock.
 */
#include "platform/sim/huasheng_client.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "base/number_parse.h"
#include "base/text.h"
#include "platform/keyboard.h"
#include "platform/screen_capture.h"
#include "platform/sim/shown_text.h"

namespace platform::sim {

namespace {

constexpr int kRowsShown = 8;

// Rows of the holdings and order panels: the code cell of row r is [2, 54 + 24r, 44, 75 + 24r].
Rect code_cell(int row) { return {2, 54 + 24 * row, 44, 75 + 24 * row}; }

// Each edge moves by its own offset, so the result can be narrower than the code cell it starts
// from.
Rect shifted(const Rect& cell, const Rect& offset) {
  return {cell.x1 + offset.x1, cell.y1 + offset.y1, cell.x2 + offset.x2, cell.y2 + offset.y2};
}

// The trade panel's points, in its client coordinates.
struct Spot {
  int x;
  int y;
  // Both limits are inclusive: the code field at (112, 82) with half sizes 60 and 10 takes x from
  // 52 to 172 and y from 72 to 92.
  bool near(int px, int py, int half_width, int half_height) const {
    return std::abs(px - x) <= half_width && std::abs(py - y) <= half_height;
  }
};
constexpr Spot kBuySelector{50, 50};
constexpr Spot kSellSelector{132, 50};
constexpr Spot kCodeField{112, 82};
constexpr Spot kPriceField{112, 165};
constexpr Spot kQuantityField{112, 196};
// The cancel column of the order panel's rows.
constexpr int kCancelLeft = 320;
// The right edge lies outside the column: a click at x = 379 cancels, one at 380 does not.
constexpr int kCancelRight = 380;

}  // namespace

std::shared_ptr<HuashengClient> HuashengClient::start(Desktop& desktop, SimAccount& account,
                                                      SimMarket& market, SimClipboard& clipboard,
                                                      int trade_panels,
                                                      const std::string& market_text) {
  // The constructor is private, which rules out std::make_shared. The windows are made in a second
  // step because build() calls shared_from_this(), which throws until a shared_ptr owns the
  // object.
  std::shared_ptr<HuashengClient> client(
      new HuashengClient(desktop, account, market, clipboard, market_text));
  client->build(std::max(trade_panels, 0));
  return client;
}

// Any market text other than an exact "美股" gives the Hong Kong layout.
HuashengClient::HuashengClient(Desktop& desktop, SimAccount& account, SimMarket& market,
                               SimClipboard& clipboard, std::string market_text)
    : desktop_(desktop),
      account_(account),
      market_(market),
      clipboard_(clipboard),
      us_(market_text == "美股") {}

HuashengClient::~HuashengClient() = default;

void HuashengClient::build(int trade_panels) {
  const auto top_level = [this](const char* title, WindowRect rect) {
    return desktop_.create_window(0, {kClass, title, rect}, shared_from_this());
  };
  handles_.position = top_level("panel_position", {80, 60, 800, 260});
  handles_.order = top_level("panel_order", {80, 280, 800, 480});
  handles_.account = top_level("panel_account", {820, 60, 1460, 160});
  for (int k = 0; k < trade_panels; ++k) {
    // Panels are 360 wide at a pitch of 380: the first spans 80 to 440, the second starts at 460.
    const int left = 80 + 380 * k;
    Trade t;
    t.window = top_level("panel_trade", {left, 520, left + 360, 760});
    handles_.trades.push_back(t.window);
    // The window is created before the lock is taken, so a call back into this client during
    // creation would not block on its own mutex.
    std::lock_guard lock(mutex_);
    trades_.push_back(std::move(t));
  }
  handles_.conditional_trade = top_level("", {80, 780, 1300, 1120});
  handles_.conditional = top_level("条件单", {1320, 60, 1810, 518});
  handles_.grid_panel = top_level("", {1320, 540, 1456, 708});
}

// Runs without mutex_, like the window creation in build(). The handles and the form state keep
// their values, so loaded_code() still answers afterwards.
void HuashengClient::close() {
  for (const Handle h : {handles_.position, handles_.order, handles_.account,
                         handles_.conditional_trade, handles_.conditional, handles_.grid_panel}) {
    desktop_.destroy_window(h);
  }
  for (const Handle h : handles_.trades) desktop_.destroy_window(h);
}

HuashengClient::Trade* HuashengClient::trade(Handle window) {
  return const_cast<Trade*>(std::as_const(*this).trade(window));
}

// Needs mutex_ held. The pointer into trades_ stays valid because the vector grows only in
// build().
const HuashengClient::Trade* HuashengClient::trade(Handle window) const {
  const auto it = std::find_if(trades_.begin(), trades_.end(),
                               [window](const Trade& t) { return t.window == window; });
  return it == trades_.end() ? nullptr : &*it;
}

std::string HuashengClient::loaded_code(Handle trade_panel) const {
  std::lock_guard lock(mutex_);
  const Trade* t = trade(trade_panel);
  return t ? t->loaded_code : std::string();
}

void HuashengClient::set_figures_covered(bool covered) {
  std::lock_guard lock(mutex_);
  figures_covered_ = covered;
}

void HuashengClient::set_order_list_covered(bool covered) {
  std::lock_guard lock(mutex_);
  order_list_covered_ = covered;
}

void HuashengClient::set_order_codes_shown(std::optional<std::string> shown) {
  std::lock_guard lock(mutex_);
  order_codes_shown_ = std::move(shown);
}

void HuashengClient::set_buy_fees(BuyFees fees) {
  std::lock_guard lock(mutex_);
  buy_fees_ = fees;
}

double HuashengClient::frozen_shown() const {
  std::lock_guard lock(mutex_);
  return frozen_shown_locked();
}

// Needs mutex_ held; paint() calls this form because it already has the lock. Each order's fees
// are rounded to whole cents before they are added, so the sum carries no fractions of a cent.
// With the default fees, a buy of 10,000 at 10.00 adds 100,000 * 0.0013 + 18 = 148.00.
double HuashengClient::frozen_shown_locked() const {
  long long fees_cents = 0;
  for (const OpenOrder& o : account_.open_orders()) {
    if (o.side != Side::buy) continue;
    const double amount = o.price * static_cast<double>(o.quantity);
    fees_cents += std::llround((amount * buy_fees_.rate + buy_fees_.fixed) * 100.0);
  }
  return account_.frozen() + static_cast<double>(fees_cents) / 100.0;
}

TextField* HuashengClient::focused(Trade& t) {
  switch (t.focus) {
    case Focus::code:
      return &t.code;
    case Focus::price:
      return &t.price;
    case Focus::quantity:
      return &t.quantity;
    case Focus::none:
      return nullptr;
  }
  return nullptr;
}

// Handles posted input. Only Backspace and Enter count among posted keys here; pasting goes
// through key(), which tracks whether Ctrl is down.
LResult HuashengClient::message(Handle window, Message msg, WParam wparam, LParam lparam) {
  std::lock_guard lock(mutex_);
  const int x = low_word(lparam), y = high_word(lparam);
  if (window == handles_.order) {
    if (msg == wm_lbuttondown) click_order_panel(x, y);
    return 0;
  }
  if (window == handles_.conditional) {
    conditional_message(msg, wparam, lparam);
    return 0;
  }
  Trade* t = trade(window);
  if (!t) return 0;
  switch (msg) {
    case wm_lbuttondown:
      click(*t, x, y);
      break;
    case wm_lbuttondblclk:
      double_click(*t, x, y);
      break;
    case wm_keydown:
      if (wparam == vk_back) {
        if (TextField* f = focused(*t)) f->backspace();
      } else if (wparam == vk_return) {
        enter(*t);
      }
      break;
    default:
      break;
  }
  return 0;
}

void HuashengClient::key(Handle window, int virtual_key, bool down) {
  std::lock_guard lock(mutex_);
  if (window == handles_.conditional) {
    conditional_key(virtual_key, down);
    return;
  }
  Trade* t = trade(window);
  if (!t) return;
  // This must come before the test that drops key releases: if Ctrl's release were lost, a later
  // plain V would still paste.
  if (virtual_key == vk_control) {
    t->control_down = down;
    return;
  }
  if (!down) return;
  TextField* f = focused(*t);
  if (virtual_key == vk_back && f) {
    f->backspace();
  } else if (virtual_key == vk_v && t->control_down && f) {
    f->insert(clipboard_.content());
  } else if (virtual_key == vk_return) {
    enter(*t);
  }
}

// A point outside the three fields leaves the focus where it was. The fields' areas do not
// overlap, so the order of the tests does not matter.
TextField* HuashengClient::focus_at(Trade& t, int x, int y) {
  if (kCodeField.near(x, y, 60, 10)) {
    t.focus = Focus::code;
  } else if (kPriceField.near(x, y, 60, 10)) {
    t.focus = Focus::price;
  } else if (kQuantityField.near(x, y, 60, 10)) {
    t.focus = Focus::quantity;
  } else {
    return nullptr;
  }
  return focused(t);
}

void HuashengClient::click(Trade& t, int x, int y) {
  // Any click in the panel closes an open confirmation, even one that hits nothing. The focus
  // survives, so Enter in the price or quantity field opens it again with a full count.
  t.confirmations_left = 0;
  if (kBuySelector.near(x, y, 30, 10)) {
    t.side = Side::buy;
  } else if (kSellSelector.near(x, y, 30, 10)) {
    t.side = Side::sell;
  } else if (TextField* f = focus_at(t, x, y)) {
    f->click();
  }
}

void HuashengClient::double_click(Trade& t, int x, int y) {
  t.confirmations_left = 0;
  if (TextField* f = focus_at(t, x, y)) f->select_all();
}

void HuashengClient::enter(Trade& t) {
  // The confirmation is tested first because the price or quantity field still has the focus while
  // it is open. From that field a buy takes two Enters in all, one to open and one to confirm; a
  // sell goes 2, 1, 0 and takes three.
  if (t.confirmations_left > 0) {
    if (--t.confirmations_left == 0) {
      const auto price = base::read_float(t.price.text());
      const auto quantity = base::read_int(t.quantity.text());
      // The order uses the code last loaded by Enter, not the text now in the code field. If the
      // price or quantity does not parse, nothing is submitted, yet the form is reset all the
      // same.
      if (price && quantity) account_.submit(t.loaded_code, t.side, *price, *quantity);
      // The form keeps the price for the next order and starts the quantity afresh.
      t.quantity.set_text("");
      // Without a focus a further Enter does nothing, so a surplus keystroke cannot open a second
      // confirmation.
      t.focus = Focus::none;
    }
  } else if (t.focus == Focus::code) {
    t.loaded_code = base::trim(t.code.text());
    t.focus = Focus::none;
  } else if (t.focus == Focus::price || t.focus == Focus::quantity) {
    t.confirmations_left = t.side == Side::sell ? 2 : 1;
  }
}

// A click in the cancel column of an order row cancels that order.
void HuashengClient::click_order_panel(int x, int y) {
  // The check against the first row's top is needed because integer division rounds toward zero:
  // at y = 40, (40 - 54) / 24 is 0 and would hit the first order.
  if (x < kCancelLeft || x >= kCancelRight || y < code_cell(0).y1) return;
  // Rows repeat every 24 pixels though a cell is 21 high, so the gap below a cell belongs to its
  // row. A click at y = 80 gives 26 / 24 = 1, the second order.
  const auto row = static_cast<std::size_t>((y - code_cell(0).y1) / 24);
  const auto orders = account_.open_orders();
  // The row counts in the list as it stands at the click, so if orders changed since the last
  // paint, the same point may name another one.
  if (row < orders.size()) account_.cancel(orders[row].id);
}

TextField* HuashengClient::conditional_field_at(int x, int y) {
  Conditional& c = conditional_;
  // These boxes reach only 30 to each side, since the upper and lower fields sit 86 apart and the
  // trade panel's reach of 60 would make them overlap.
  const std::pair<Spot, TextField*> fields[] = {
      {{109, 56}, &c.code},     {{141, 139}, &c.base_price}, {{112, 170}, &c.upper},
      {{198, 171}, &c.lower},   {{150, 235}, &c.rise},       {{150, 269}, &c.fall},
      {{390, 204}, &c.quantity}};
  for (const auto& [spot, field] : fields) {
    // The assignment is intended: it moves the focus and returns the field in one step. A miss
    // keeps the earlier focus.
    if (spot.near(x, y, 30, 8)) return c.focus = field;
  }
  return nullptr;
}

void HuashengClient::conditional_message(Message msg, WParam wparam, LParam lparam) {
  const int x = low_word(lparam), y = high_word(lparam);
  if (msg == wm_lbuttondown) {
    if (TextField* f = conditional_field_at(x, y)) f->click();
  } else if (msg == wm_lbuttondblclk) {
    if (TextField* f = conditional_field_at(x, y)) f->select_all();
  } else if (msg == wm_keydown && wparam == vk_back && conditional_.focus) {
    conditional_.focus->backspace();
  }
}

void HuashengClient::conditional_key(int virtual_key, bool down) {
  Conditional& c = conditional_;
  if (virtual_key == vk_control) {
    c.control_down = down;
  } else if (down && c.focus && virtual_key == vk_back) {
    c.focus->backspace();
  } else if (down && c.focus && virtual_key == vk_v && c.control_down) {
    c.focus->insert(clipboard_.content());
  }
}

ConditionalOrder HuashengClient::conditional_order() const {
  std::lock_guard lock(mutex_);
  const Conditional& c = conditional_;
  return {c.code.text(), c.base_price.text(), c.upper.text(),   c.lower.text(),
          c.rise.text(), c.fall.text(),       c.quantity.text()};
}

std::vector<TextRun> HuashengClient::holdings_rows() const {
  // Offsets from the code cell [2, 54, 44, 75] of the first row: the Hong Kong total lands at
  // [210, 54, 244, 75], the US one at [257, 54, 287, 75].
  const Rect total_offset = us_ ? Rect{255, 0, 243, 0} : Rect{208, 0, 200, 0};
  const Rect sellable_offset = us_ ? Rect{658, 0, 650, 0} : Rect{614, 0, 612, 0};
  std::vector<TextRun> runs;
  const auto holdings = account_.holdings();
  for (int r = 0; r < static_cast<int>(holdings.size()) && r < kRowsShown; ++r) {
    const Holding& h = holdings[static_cast<std::size_t>(r)];
    runs.push_back(run_in(code_cell(r), h.code));
    if (figures_covered_) continue;
    runs.push_back(run_in(shifted(code_cell(r), total_offset), std::to_string(h.total)));
    runs.push_back(run_in(shifted(code_cell(r), sellable_offset), std::to_string(h.sellable)));
  }
  return runs;
}

std::vector<TextRun> HuashengClient::order_rows() const {
  std::vector<TextRun> runs;
  const auto orders = account_.open_orders();
  // Rows follow the order of open_orders(), the same order click_order_panel() counts in; the two
  // must stay in step or a click cancels the wrong order.
  for (int r = 0; r < static_cast<int>(orders.size()) && r < kRowsShown; ++r) {
    const OpenOrder& o = orders[static_cast<std::size_t>(r)];
    const Rect cell = code_cell(r);
    // An empty replacement text still counts as set and blanks the cell; only an unset one falls
    // back to the order's code.
    runs.push_back(run_in(cell, order_codes_shown_.value_or(o.code)));
    runs.push_back(run_in({60, cell.y1, 300, cell.y2},
                          std::string(o.side == Side::buy ? "BUY " : "SELL ") +
                              price_text(o.price) + " " + std::to_string(o.quantity)));
    runs.push_back(run_in({kCancelLeft, cell.y1, kCancelRight, cell.y2}, "X"));
  }
  return runs;
}

std::vector<TextRun> HuashengClient::paint(Handle window) const {
  std::lock_guard lock(mutex_);
  if (window == handles_.position) return holdings_rows();
  if (window == handles_.order) return order_rows();
  if (window == handles_.account) {
    return {run_in({532, 32, 597, 58}, grouped_money_text(frozen_shown_locked()))};
  }
  const Trade* t = trade(window);
  if (!t) return {};
  const double last = market_.price(t->loaded_code);
  // Without a positive price the panel draws nothing, so a reader finds a blank and not a zero.
  if (last <= 0.0) return {};
  // Hong Kong shows the price at one place; US shares have a second place for the pre- and
  // after-market price, read by the hour. Both show the last price here.
  const std::string price = price_text(last);
  std::vector<TextRun> runs{run_in({185, 32, 244, 58}, price)};
  if (us_) runs.push_back(run_in({185, 58, 242, 76}, price));
  return runs;
}

// The cover hides the whole list.
bool HuashengClient::covered(Handle window, const Rect&) const {
  std::lock_guard lock(mutex_);
  return order_list_covered_ && window == handles_.order;
}

}  // namespace platform::sim
