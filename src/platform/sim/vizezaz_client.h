#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/sim_account.h"
#include "platform/sim/sim_clipboard.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_market.h"
#include "platform/sim/text_field.h"
#include "platform/sim/vizezaz_layout.h"

namespace platform::sim {

// The controls of one order panel of the A-share client.
struct VizezazPanel {
  Handle container = 0;
  Handle trade = 0;
  Handle code = 0;
  Handle buy_price = 0;
  Handle buy_quantity = 0;
  Handle max_buy = 0;
  Handle sell_price = 0;
  Handle sell_quantity = 0;
  Handle max_sell = 0;
  Handle order_book = 0;
};

// Every control of the A-share client that the program looks for.
struct VizezazHandles {
  Handle window = 0;  // the order window "专业版下单"
  Handle quote_list = 0;
  Handle holdings_list = 0;
  Handle order_list = 0;  // shows the open orders, or the fills after the fills tab
  Handle refresh = 0;
  Handle total_assets = 0;
  Handle available_cash = 0;
  Handle market_value = 0;
  Handle orders_tab = 0;
  Handle fills_tab = 0;
  Handle cancel_all = 0;
  Handle cancel_buys = 0;
  Handle cancel_sells = 0;
  Handle list_cancel = 0;
  Handle book_cancel = 0;  // the order book's "撤单"
  std::vector<VizezazPanel> panels;
};

// The simulated A-share client: the order window "专业版下单" with its lists, tabs, cancel
// buttons, balance labels and up to ten order panels, whose controls have the classes,
// captions, sizes and enumeration order of the real client. Its boxes take double-clicks
// (select all), Backspace and pastes; the order keys 66 and 83 in a quantity box send the
// panel's buy or sell order to the account, which takes and fills it as its broker plan says;
// the labels show the account's figures live, plain or marked; the lists draw their rows at the
// point table's geometry for screen captures (the holdings with their totals and, further
// right, the sellable shares). A click on a price
// level of an order book puts the market's price of that level into the panel's price boxes.
class VizezazClient : public WindowBehaviour, public std::enable_shared_from_this<VizezazClient> {
 public:
  static std::shared_ptr<VizezazClient> start(Desktop& desktop, SimAccount& account,
                                              SimMarket& market, SimClipboard& clipboard,
                                              int panels, const VizezazLayout& layout);
  ~VizezazClient() override;

  const VizezazHandles& handles() const { return handles_; }
  // The client closes an order panel (1 to the number of panels).
  void close_panel(int panel);
  // The client quits: its windows go.
  void close();
  // What the order list shows: the open orders, or the fills.
  bool showing_fills() const;
  // The figure labels (max-buy, sellable, balances) show their figures with the marks some
  // real clients add (thousands commas, blanks, "%" and a stray U+BE90), or plain.
  void set_label_marks(bool on);
  // A window of another program covers the holdings list's figures: only the codes show.
  void set_figures_covered(bool covered);
  // A window of another program covers the order list: a capture of it fails, whatever it
  // shows.
  void set_order_list_covered(bool covered);
  // The order list's code cells show `shown` in place of each order's code (an empty text: a
  // blank cell), as rows highlighted, scrolled or read at a slightly wrong place do; nothing:
  // the orders' own codes.
  void set_order_codes_shown(std::optional<std::string> shown);

  LResult message(Handle window, Message message, WParam wparam, LParam lparam) override;
  std::optional<std::string> text(Handle window) const override;
  std::vector<TextRun> paint(Handle window) const override;
  bool covered(Handle window, const Rect& rect) const override;

 private:
  enum class Role {
    other,
    holdings_list,
    order_list,
    orders_tab,
    fills_tab,
    cancel_all,
    cancel_buys,
    cancel_sells,
    book_cancel,
    total_assets,
    available_cash,
    market_value,
    code,
    buy_price,
    buy_quantity,
    max_buy,
    sell_price,
    sell_quantity,
    max_sell,
    order_book,
  };
  struct Place {
    Role role = Role::other;
    int panel = -1;
  };
  struct Fields {
    TextField code, buy_price, buy_quantity, sell_price, sell_quantity;
  };

  VizezazClient(Desktop& desktop, SimAccount& account, SimMarket& market, SimClipboard& clipboard,
                const VizezazLayout& layout);
  void build(int panels);
  Handle add(Handle parent, const char* class_name, const std::string& caption, int x, int y,
             PixelSize size, Place place);
  void build_panel(Handle window, int panel, int x, int y);
  // These run with mutex_ held.
  Place place_of(Handle window) const;
  // The input field of that place; nullptr for any other control.
  TextField* field(const Place& place);
  const TextField* field(const Place& place) const;
  void click(const Place& place, int x, int y);
  void double_click(const Place& place, int y);
  void key_message(const Place& place, WParam key);
  void place_order(int panel, Side side);
  std::vector<TextRun> list_rows(Role list) const;
  std::optional<std::string> shown_text(const Place& place) const;
  std::optional<std::string> label_figure(const Place& place) const;
  double market_value() const;

  Desktop& desktop_;
  SimAccount& account_;
  SimMarket& market_;
  SimClipboard& clipboard_;
  const VizezazLayout layout_;
  PixelSize plain_size_;  // controls the program does not look for by size
  VizezazHandles handles_;
  std::map<Handle, Place> places_;
  mutable std::mutex mutex_;
  std::vector<Fields> fields_;
  bool showing_fills_ = false;
  bool label_marks_ = false;
  bool figures_covered_ = false;
  bool order_list_covered_ = false;
  std::optional<std::string> order_codes_shown_;
};

}  // namespace platform::sim
