#pragma once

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

namespace platform::sim {

struct HuashengHandles {
  Handle position = 0;         // "panel_position", the holdings
  std::vector<Handle> trades;  // "panel_trade", one per order window, left to right
  Handle order = 0;            // "panel_order", the open orders
  Handle account = 0;          // "panel_account"
  // The windows of a grid conditional order: an untitled trade panel, the "条件单" window and
  // an untitled grid panel.
  Handle conditional_trade = 0;
  Handle conditional = 0;
  Handle grid_panel = 0;
};

// The fields of the "条件单" window, as typed.
struct ConditionalOrder {
  std::string code, base_price, upper, lower, rise, fall, quantity;
};

// The simulated HK/US client: top-level panels of one window class told apart by their
// titles. A trade panel is driven at fixed points: the buy and sell selectors (50, 50) and
// (132, 50), the code field (112, 82), the price field (112, 165) and the quantity field
// (112, 196); clicks focus a field, a double-click selects its text, Backspace, Ctrl+V and
// Enter act on the focused field (posted to the panel, or as global keys while it is in
// front). Enter in the code field loads the code; Enter in the price or quantity field opens
// the order confirmation, which takes one more Enter for a buy and two for a sell, so the
// driver's sequence places exactly one order; the quantity field is emptied after it. A click
// dismisses an open confirmation.
// The price field keeps what it holds from one order to the next, as a real client's does.
// The "条件单" window's fields take clicks (focus), double-clicks (select all), Backspace and
// Ctrl+V the same way; nothing there is ever sent.
// The panels draw the market's last price of the loaded code, the holdings, the open orders
// and the frozen funds ("2,345.60") at the rectangles the program reads by OCR; the frozen funds
// it shows hold, beside each open buy's amount, the fees the broker freezes with it.
class HuashengClient : public WindowBehaviour, public std::enable_shared_from_this<HuashengClient> {
 public:
  static constexpr const char* kClass = "21DD0B3A-05C8-4AB0-B18F-A4387A509C20";

  // What the broker freezes for the fees of an open buy beside its amount: `rate` of the
  // amount and `fixed` more, to the cent (stamp duty, commission and the platform's fee).
  struct BuyFees {
    double rate = 0.0013;
    double fixed = 18.0;
  };

  // `market_text` "港股" or "美股" sets the columns of the holdings panel.
  static std::shared_ptr<HuashengClient> start(Desktop& desktop, SimAccount& account,
                                               SimMarket& market, SimClipboard& clipboard,
                                               int trade_panels, const std::string& market_text);
  ~HuashengClient() override;

  const HuashengHandles& handles() const { return handles_; }
  // The code a trade panel has loaded (by Enter in its code field); "" before.
  std::string loaded_code(Handle trade_panel) const;
  // What the "条件单" window's fields hold.
  ConditionalOrder conditional_order() const;
  // A window of another program covers the holdings panel's figures: only the codes show.
  void set_figures_covered(bool covered);
  // A window of another program covers the order panel: a capture of it fails, whatever it
  // shows.
  void set_order_list_covered(bool covered);
  // The order panel's code cells show `shown` in place of each order's code (an empty text: a
  // blank cell), as rows highlighted, scrolled or read at a slightly wrong place do; nothing:
  // the orders' own codes.
  void set_order_codes_shown(std::optional<std::string> shown);
  void set_buy_fees(BuyFees fees);
  // The frozen funds the account panel shows: the account's and the fees of its open buys.
  double frozen_shown() const;
  void close();

  LResult message(Handle window, Message message, WParam wparam, LParam lparam) override;
  void key(Handle window, int virtual_key, bool down) override;
  std::vector<TextRun> paint(Handle window) const override;
  bool covered(Handle window, const Rect& rect) const override;

 private:
  enum class Focus { none, code, price, quantity };
  struct Trade {
    Handle window = 0;
    TextField code, price, quantity;
    Focus focus = Focus::none;
    Side side = Side::buy;
    std::string loaded_code;
    int confirmations_left = 0;  // 0: no confirmation open
    bool control_down = false;
  };

  HuashengClient(Desktop& desktop, SimAccount& account, SimMarket& market, SimClipboard& clipboard,
                 std::string market_text);
  void build(int trade_panels);
  Trade* trade(Handle window);
  const Trade* trade(Handle window) const;
  static TextField* focused(Trade& t);
  // Focuses the field at the point; the field, or nullptr when there is none there.
  static TextField* focus_at(Trade& t, int x, int y);
  void click(Trade& t, int x, int y);
  void double_click(Trade& t, int x, int y);
  void enter(Trade& t);
  void click_order_panel(int x, int y);
  // The "条件单" window's field at the point, focused; nullptr when none is there.
  TextField* conditional_field_at(int x, int y);
  void conditional_message(Message message, WParam wparam, LParam lparam);
  void conditional_key(int virtual_key, bool down);
  std::vector<TextRun> holdings_rows() const;
  std::vector<TextRun> order_rows() const;
  double frozen_shown_locked() const;

  Desktop& desktop_;
  SimAccount& account_;
  SimMarket& market_;
  SimClipboard& clipboard_;
  const bool us_;  // "美股": the US columns of the holdings panel and the second price
  HuashengHandles handles_;
  mutable std::mutex mutex_;
  std::vector<Trade> trades_;
  struct Conditional {
    TextField code, base_price, upper, lower, rise, fall, quantity;
    TextField* focus = nullptr;
    bool control_down = false;
  } conditional_;
  bool figures_covered_ = false;
  bool order_list_covered_ = false;
  std::optional<std::string> order_codes_shown_;
  BuyFees buy_fees_;
};

}  // namespace platform::sim
