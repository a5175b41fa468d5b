/*
 * Plays a trading client on a simulated desktop: it creates a tree of windows and serves as the
 * behaviour object behind them. While building, it stores for the controls a Place, which is a
 * role plus a panel index, and later calls for a handle look that Place up and branch on its role.
 * Input lands in the text fields of a panel and goes from there to the account. Label texts and
 * list rows are worked out afresh from the account, the market and the fields at each call. The
 * entry points that use this state lock mutex_, and the private helpers behind them rely on that
 * lock.
 */
#include "platform/sim/vizezaz_client.h"

#include <algorithm>
#include <utility>

#include "base/number_parse.h"
#include "base/text.h"
#include "platform/keyboard.h"
#include "platform/sim/shown_text.h"

namespace platform::sim {

namespace {

// list_height sizes the list windows for this many rows and list_rows stops drawing after them, so
// the two stay in step.
constexpr int kRowsShown = 12;
// The holdings list's sellable column lies this far right of its total column.
constexpr int kSellableShift = 100;

// A size that none of the recognised controls has, for the controls nobody searches by size.
PixelSize plain_size(const VizezazLayout& l) {
  // Starts at 64x16 and widens until no recognised size is equal. If the layout already uses 64x16
  // and 65x16, the result is 66x16. With six sizes to avoid, the loop ends after six steps at the
  // latest.
  PixelSize size{64, 16};
  const PixelSize taken[] = {l.trade_panel, l.code_box,       l.input_box,
                             l.order_book,  l.refresh_button, l.balance_label};
  while (std::find(std::begin(taken), std::end(taken), size) != std::end(taken)) ++size.width;
  return size;
}

// Row 0 is enough to find the rightmost cell, because rows differ in height position only. The
// shift leaves room for the sellable column, which no table cell describes.
int list_width(const VizezazLayout& l) {
  int right = 0;
  for (const ListGeometry* g : {&l.holdings, &l.fills, &l.orders}) {
    right = std::max({right, g->code_cell.x2, g->figure_cell_of(0).x2});
  }
  return right + kSellableShift + 160;
}

// Takes the lowest figure cell of the last drawn row. With a first cell ending at 44 and rows 20
// high, row 11 ends at 264 and the list becomes 272 high.
int list_height(const VizezazLayout& l) {
  int bottom = 0;
  for (const ListGeometry* g : {&l.holdings, &l.fills, &l.orders}) {
    bottom = std::max(bottom, g->figure_cell_of(kRowsShown - 1).y2);
  }
  return bottom + 8;
}

const char* side_text(Side side) { return side == Side::buy ? "买入" : "卖出"; }

}  // namespace

std::shared_ptr<VizezazClient> VizezazClient::start(Desktop& desktop, SimAccount& account,
                                                    SimMarket& market, SimClipboard& clipboard,
                                                    int panels, const VizezazLayout& layout) {
  // The shared_ptr must own the object before build runs, since add calls shared_from_this, which
  // throws while there is no owner. That is why the constructor creates no windows. make_shared
  // could not reach the private constructor.
  std::shared_ptr<VizezazClient> client(
      new VizezazClient(desktop, account, market, clipboard, layout));
  // The clamp keeps a negative count from turning into a huge size in build's resize, and the
  // window is laid out for ten panels: 12 becomes 10, -1 becomes 0.
  client->build(std::clamp(panels, 0, 10));
  return client;
}

// Desktop, account, market and clipboard are held by reference and must outlive the client; the
// layout is copied.
VizezazClient::VizezazClient(Desktop& desktop, SimAccount& account, SimMarket& market,
                             SimClipboard& clipboard, const VizezazLayout& layout)
    : desktop_(desktop),
      account_(account),
      market_(market),
      clipboard_(clipboard),
      layout_(layout),
      plain_size_(plain_size(layout)) {}

VizezazClient::~VizezazClient() = default;

// The position is in the same coordinates as the main window's, not relative to the parent, so
// callers add up the offsets themselves.
Handle VizezazClient::add(Handle parent, const char* class_name, const std::string& caption, int x,
                          int y, PixelSize size, Place place) {
  // The lock is taken after the window exists, so the desktop is not called with mutex_ held here.
  // Until the place is stored, a call for the new handle is treated as Role::other.
  const Handle h = desktop_.create_window(
      parent, {class_name, caption, {x, y, x + size.width, y + size.height}}, shared_from_this());
  std::lock_guard lock(mutex_);
  places_[h] = place;
  return h;
}

// The order of creation is the enumeration order the lookup relies on: the three grids
// (the holdings list second, the order list third), the refresh button, the three balance
// labels, the tabs and cancel buttons, two "撤单" buttons (the order book's second), then the
// order panels one after the other.
void VizezazClient::build(int panels) {
  const int x0 = 20, y0 = 20;
  const int lw = list_width(layout_), lh = list_height(layout_);
  // The 12 pixels are a margin of 4 on the left, a gap of 4 between trade panel and order book,
  // and 4 on the right. build_panel repeats this sum for the container, so change both together.
  const int panel_w = layout_.trade_panel.width + layout_.order_book.width + 12;
  const int panel_h = std::max(layout_.trade_panel.height, layout_.order_book.height) + 8;
  // Ten panels stand in two columns of five. Five panel heights, four gaps of 8 and the 48 pixels
  // above them make 5 * panel_h + 80, exactly the height given here.
  const int width = lw + 2 * panel_w + 40, height = std::max(3 * lh, 5 * panel_h) + 80;

  VizezazHandles& h = handles_;
  // Created without add, so the main window has no entry in places_ and place_of answers with the
  // default Place.
  h.window = desktop_.create_window(
      0, {"VizezazOrderWindow", "专业版下单", {x0, y0, x0 + width, y0 + height}},
      shared_from_this());
  const int lx = x0 + 8, ly = y0 + 48;
  const PixelSize list{lw, lh};
  h.quote_list = add(h.window, "CVirtualGridCtrl", "Custom2", lx, ly, list, {});
  h.holdings_list =
      add(h.window, "CVirtualGridCtrl", "Custom2", lx, ly + lh + 4, list, {Role::holdings_list});
  h.order_list =
      add(h.window, "CVirtualGridCtrl", "Custom2", lx, ly + 2 * (lh + 4), list, {Role::order_list});

  int bx = x0 + 8;
  // Hands out the x of the next control in the top row and moves on past it plus a gap of 4.
  // Starting at 28, a control 64 wide gets 28 and the following one 96. Each control must call it
  // once, in creation order.
  const auto next = [&bx](PixelSize size) {
    const int x = bx;
    bx += size.width + 4;
    return x;
  };
  const int by = y0 + 8;
  h.refresh =
      add(h.window, "Button", "刷新", next(layout_.refresh_button), by, layout_.refresh_button, {});
  const PixelSize balance = layout_.balance_label;
  h.total_assets = add(h.window, "Static", "", next(balance), by, balance, {Role::total_assets});
  h.available_cash =
      add(h.window, "Static", "", next(balance), by, balance, {Role::available_cash});
  h.market_value = add(h.window, "Static", "", next(balance), by, balance, {Role::market_value});
  const PixelSize plain = plain_size_;
  h.orders_tab = add(h.window, "Button", "委托", next(plain), by, plain, {Role::orders_tab});
  h.fills_tab = add(h.window, "Button", "成交", next(plain), by, plain, {Role::fills_tab});
  h.cancel_all = add(h.window, "Button", "全撤[Z /]", next(plain), by, plain, {Role::cancel_all});
  h.cancel_buys = add(h.window, "Button", "撤买[X]", next(plain), by, plain, {Role::cancel_buys});
  h.cancel_sells = add(h.window, "Button", "撤卖[C]", next(plain), by, plain, {Role::cancel_sells});
  // Has no role, so a click on it changes nothing. It must still be created before book_cancel,
  // which shares its caption and is told apart by coming second.
  h.list_cancel = add(h.window, "Button", "撤单", next(plain), by, plain, {});
  h.book_cancel = add(h.window, "Button", "撤单", next(plain), by, plain, {Role::book_cancel});

  // Sized before the panels are built, because a stored Place with panel k makes field index
  // fields_[k]. The vector is not resized afterwards, so pointers returned by field stay valid.
  fields_.resize(static_cast<std::size_t>(panels));
  for (int k = 0; k < panels; ++k) {
    // Panels fill a row from left to right before starting the next: k = 3 goes to the right
    // column (3 % 2 = 1) of the second row (3 / 2 = 1).
    build_panel(h.window, k, lx + lw + 8 + (k % 2) * (panel_w + 8), ly + (k / 2) * (panel_h + 8));
  }
}

void VizezazClient::build_panel(Handle window, int k, int x, int y) {
  VizezazPanel p;
  const PixelSize trade = layout_.trade_panel, book = layout_.order_book;
  const PixelSize box = layout_.input_box, plain = plain_size_;
  p.container = add(window, "#32770", "", x, y,
                    {trade.width + book.width + 12, std::max(trade.height, book.height) + 8}, {});
  const int tx = x + 4, ty = y + 4;
  p.trade = add(p.container, "#32770", "", tx, ty, trade, {});
  const int fx = tx + plain.width + 8;
  int row = ty + 8;
  // One row of the trade panel: a caption and the control beside it.
  const auto line = [&](const char* caption, const char* class_name, PixelSize size, Role role) {
    add(p.trade, "Static", caption, tx + 4, row, plain, {});
    const Handle h = add(p.trade, class_name, "", fx, row, size, {role, k});
    row += std::max(size.height, plain.height) + 6;
    return h;
  };
  p.code = line("证券代码", "Edit", layout_.code_box, Role::code);
  p.buy_price = line("买入价格", "Edit", box, Role::buy_price);
  p.buy_quantity = line("买入数量", "Edit", box, Role::buy_quantity);
  p.max_buy = line("可买", "Static", box, Role::max_buy);
  // Steps back to the row just finished, to stand beside the quantity label. With a box 20 high,
  // line moved row from 100 to 126, and 126 - 20 - 6 is 100 again.
  add(p.trade, "Button", "买入[B]", fx + box.width + 8, row - box.height - 6, plain, {});
  p.sell_price = line("卖出价格", "Edit", box, Role::sell_price);
  p.sell_quantity = line("卖出数量", "Edit", box, Role::sell_quantity);
  p.max_sell = line("可卖", "Static", box, Role::max_sell);
  add(p.trade, "Button", "卖出[S]", fx + box.width + 8, row - box.height - 6, plain, {});
  p.order_book =
      add(p.container, "#32770", "", tx + trade.width + 4, ty, book, {Role::order_book, k});
  handles_.panels.push_back(p);
}

// Numbers count from 1 and others are ignored. The entry stays in handles_.panels and fields_, so
// the remaining panels keep their numbers.
void VizezazClient::close_panel(int panel) {
  if (panel < 1 || panel > static_cast<int>(handles_.panels.size())) return;
  desktop_.destroy_window(handles_.panels[static_cast<std::size_t>(panel - 1)].container);
}

void VizezazClient::close() { desktop_.destroy_window(handles_.window); }

bool VizezazClient::showing_fills() const {
  std::lock_guard lock(mutex_);
  return showing_fills_;
}

// An unknown handle yields Role::other and panel -1, which the role switches pass to their default
// branch and field turns into nullptr.
VizezazClient::Place VizezazClient::place_of(Handle window) const {
  const auto it = places_.find(window);
  return it == places_.end() ? Place{} : it->second;
}

// Shares the switch of the const overload. Casting const away is valid because this overload runs
// on a non-const client, whose fields are therefore writable.
TextField* VizezazClient::field(const Place& place) {
  return const_cast<TextField*>(std::as_const(*this).field(place));
}

const TextField* VizezazClient::field(const Place& place) const {
  // Must come before the indexing, since controls outside the panels carry -1.
  if (place.panel < 0) return nullptr;
  const Fields& f = fields_[static_cast<std::size_t>(place.panel)];
  switch (place.role) {
    case Role::code:
      return &f.code;
    case Role::buy_price:
      return &f.buy_price;
    case Role::buy_quantity:
      return &f.buy_quantity;
    case Role::sell_price:
      return &f.sell_price;
    case Role::sell_quantity:
      return &f.sell_quantity;
    default:
      return nullptr;
  }
}

// Holds mutex_ for the whole handling. The mutex is not recursive, so nothing called from here may
// use a locking method such as text or showing_fills; the helpers call shown_text and read
// showing_fills_ instead.
LResult VizezazClient::message(Handle window, Message msg, WParam wparam, LParam lparam) {
  std::lock_guard lock(mutex_);
  const Place place = place_of(window);
  switch (msg) {
    case wm_lbuttonup:
      // The low word of lparam is x and the high word is y, as in Windows mouse messages.
      click(place, low_word(lparam), high_word(lparam));
      break;
    case wm_lbuttondblclk:
      if (TextField* f = field(place)) {
        f->select_all();
      } else {
        double_click(place, high_word(lparam));
      }
      break;
    case wm_keydown:
      key_message(place, wparam);
      break;
    case wm_paste:
      if (TextField* f = field(place)) f->insert(clipboard_.content());
      break;
    default:
      break;
  }
  return 0;
}

void VizezazClient::click(const Place& place, int, int y) {
  switch (place.role) {
    case Role::orders_tab:
      showing_fills_ = false;
      break;
    case Role::fills_tab:
      showing_fills_ = true;
      break;
    case Role::cancel_all:
      account_.cancel_all();
      break;
    case Role::cancel_buys:
      account_.cancel_side(Side::buy);
      break;
    case Role::cancel_sells:
      account_.cancel_side(Side::sell);
      break;
    case Role::book_cancel:
      if (const auto newest = account_.newest_order()) account_.cancel(newest->id);
      break;
    case Role::order_book: {
      // A click on a price level puts its price into both price boxes.
      Fields& f = fields_[static_cast<std::size_t>(place.panel)];
      const std::string code = base::trim(f.code.text());
      // y is measured within the order book's own window, as the level geometry is.
      const auto level = layout_.book.level_at(y);
      const auto quote = market_.peek(code);
      // A click between the levels, or a code without a quote, leaves both price boxes as they
      // were.
      if (!level || !quote) break;
      const double step = sim_price_step(code);
      // Levels count away from the best price on their side. With ask1 10.05, bid1 10.04 and a
      // step of 0.01, level 3 gives 10.05 + 2 * 0.01 = 10.07 and level -3 gives 10.04 - 2 * 0.01 =
      // 10.02.
      const double price =
          *level > 0 ? quote->ask1 + (*level - 1) * step : quote->bid1 + (*level + 1) * step;
      f.buy_price.set_text(price_text(price));
      f.sell_price.set_text(price_text(price));
      break;
    }
    default:
      if (TextField* f = field(place)) f->click();
      break;
  }
}

// A double-click on a row of the open orders cancels that order.
void VizezazClient::double_click(const Place& place, int y) {
  // The same window shows the fills after a click on their tab, and a row number there does not
  // stand for an open order.
  if (place.role != Role::order_list || showing_fills_) return;
  const auto row = layout_.orders.row_at(y);
  const auto orders = account_.open_orders();
  // row_at has no upper limit, so the row is checked against the orders here: with three orders,
  // row 3 is ignored. The index fits what is drawn because list_rows walks open_orders in the same
  // order.
  if (row && *row < static_cast<int>(orders.size())) {
    account_.cancel(orders[static_cast<std::size_t>(*row)].id);
  }
}

// Typed characters are not handled; text enters the code and quantity boxes through wm_paste. An
// order key counts only in the quantity box of its own side, so the buy key in a sell box does
// nothing.
void VizezazClient::key_message(const Place& place, WParam key) {
  TextField* f = field(place);
  if (!f) return;
  if (key == vk_back) {
    f->backspace();
  } else if (key == static_cast<WParam>(vk_buy) && place.role == Role::buy_quantity) {
    place_order(place.panel, Side::buy);
  } else if (key == static_cast<WParam>(vk_sell) && place.role == Role::sell_quantity) {
    place_order(place.panel, Side::sell);
  }
}

// The client refuses an order whose boxes do not hold a code, a price and a whole quantity.
void VizezazClient::place_order(int panel, Side side) {
  const Fields& f = fields_[static_cast<std::size_t>(panel)];
  const auto price = base::read_float((side == Side::buy ? f.buy_price : f.sell_price).text());
  const auto quantity =
      base::read_int((side == Side::buy ? f.buy_quantity : f.sell_quantity).text());
  if (!price || !quantity) return;
  // The boxes keep their text after the order, so pressing the key again submits the same order
  // once more.
  account_.submit(base::trim(f.code.text()), side, *price, *quantity);
}

std::optional<std::string> VizezazClient::text(Handle window) const {
  std::lock_guard lock(mutex_);
  return shown_text(place_of(window));
}

void VizezazClient::set_label_marks(bool on) {
  std::lock_guard lock(mutex_);
  label_marks_ = on;
}

void VizezazClient::set_figures_covered(bool covered) {
  std::lock_guard lock(mutex_);
  figures_covered_ = covered;
}

void VizezazClient::set_order_list_covered(bool covered) {
  std::lock_guard lock(mutex_);
  order_list_covered_ = covered;
}

void VizezazClient::set_order_codes_shown(std::optional<std::string> shown) {
  std::lock_guard lock(mutex_);
  order_codes_shown_ = std::move(shown);
}

// Input fields come first and return their raw text, so label marks affect the computed figures
// and never what a box holds.
std::optional<std::string> VizezazClient::shown_text(const Place& place) const {
  if (const TextField* f = field(place)) return f->text();
  const auto figure = label_figure(place);
  if (figure && label_marks_) return marked_text(*figure);
  return figure;
}

std::optional<std::string> VizezazClient::label_figure(const Place& place) const {
  switch (place.role) {
    case Role::max_buy: {
      // An empty or unreadable buy price shows as "0" rather than as no text.
      const auto price =
          base::read_float(fields_[static_cast<std::size_t>(place.panel)].buy_price.text());
      return std::to_string(price ? account_.max_buy(*price) : 0);
    }
    case Role::max_sell:
      return std::to_string(account_.sellable(
          base::trim(fields_[static_cast<std::size_t>(place.panel)].code.text())));
    case Role::total_assets:
      return money_text(account_.cash() + market_value());
    case Role::available_cash:
      return money_text(account_.available_cash());
    case Role::market_value:
      return money_text(market_value());
    default:
      return std::nullopt;
  }
}

// Counts total shares, including those not sellable yet: 200 shares at 10.5 and 100 at 20 give
// 4100, and no holdings give 0.
double VizezazClient::market_value() const {
  double value = 0.0;
  for (const Holding& h : account_.holdings()) {
    value += static_cast<double>(h.total) * market_.price(h.code);
  }
  return value;
}

// Treats a role other than holdings_list as the order list, so paint must pass one of those two.
std::vector<TextRun> VizezazClient::list_rows(Role list) const {
  std::vector<TextRun> runs;
  if (list == Role::holdings_list) {
    const auto holdings = account_.holdings();
    for (int r = 0; r < static_cast<int>(holdings.size()) && r < kRowsShown; ++r) {
      const Holding& h = holdings[static_cast<std::size_t>(r)];
      runs.push_back(run_in(layout_.holdings.code_cell_of(r), h.code));
      // Skips both figure columns but keeps the code drawn just before.
      if (figures_covered_) continue;
      const Rect total = layout_.holdings.figure_cell_of(r);
      runs.push_back(run_in(total, std::to_string(h.total)));
      // Derived from the total cell instead of the point table: a total cell from x 120 to 180
      // puts the sellable one at 220 to 280.
      const Rect sellable{total.x1 + kSellableShift, total.y1, total.x2 + kSellableShift, total.y2};
      runs.push_back(run_in(sellable, std::to_string(h.sellable)));
    }
  } else if (showing_fills_) {
    const auto fills = account_.fills();
    for (int r = 0; r < static_cast<int>(fills.size()) && r < kRowsShown; ++r) {
      const Fill& f = fills[static_cast<std::size_t>(r)];
      runs.push_back(run_in(layout_.fills.code_cell_of(r), f.code));
      runs.push_back(run_in(layout_.fills.figure_cell_of(r), price_text(f.price)));
    }
  } else {
    const auto orders = account_.open_orders();
    for (int r = 0; r < static_cast<int>(orders.size()) && r < kRowsShown; ++r) {
      const OpenOrder& o = orders[static_cast<std::size_t>(r)];
      const Rect cell = layout_.orders.code_cell_of(r);
      // An empty replacement still counts as set, so it blanks the cell; the order's own code
      // returns only when the optional holds nothing.
      runs.push_back(run_in(cell, order_codes_shown_.value_or(o.code)));
      const std::string rest = std::string(side_text(o.side)) + "  " + price_text(o.price) + "  " +
                               std::to_string(o.quantity);
      // Side, price and quantity form one run starting 12 pixels right of the code cell; the
      // orders' figure cell is not used for drawing.
      runs.push_back(run_in({cell.x2 + 12, cell.y1, cell.x2 + 400, cell.y2}, rest));
    }
  }
  return runs;
}

std::vector<TextRun> VizezazClient::paint(Handle window) const {
  std::lock_guard lock(mutex_);
  const Place place = place_of(window);
  // Lists are handled first because shown_text has nothing for their roles and would leave them
  // blank.
  if (place.role == Role::holdings_list || place.role == Role::order_list) {
    return list_rows(place.role);
  }
  const auto shown = shown_text(place);
  // Called with mutex_ held, so window_rect must not call back into a locking method of this
  // client.
  const auto rect = desktop_.window_rect(window);
  if (!shown || !rect) return {};
  // Runs use coordinates of the window itself, hence a cell that starts at 0, 0 and not at the
  // window's place on the desktop.
  return {run_in({0, 0, rect->width(), rect->height()}, *shown)};
}

// The cover hides the whole list.
bool VizezazClient::covered(Handle window, const Rect&) const {
  std::lock_guard lock(mutex_);
  return order_list_covered_ && window == handles_.order_list;
}

}  // namespace platform::sim
