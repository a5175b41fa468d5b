#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "base/table.h"
#include "form/click_pace.h"
#include "form/grid_pass_result.h"
#include "form/guarded.h"
#include "form/loop_frame.h"
#include "form/tick.h"
#include "form/ui.h"
#include "platform/handle.h"
#include "platform/platform.h"

namespace form {

// One entry of a distance row: the sell row holds numbers, the buy row texts of a minus sign
// and a number text, except its gap-open entry, which is a number.
using DistanceEntry = std::variant<double, std::string>;
using DistanceRow = std::vector<DistanceEntry>;

// The one form object of the process: the window's widget models under `ui` and the working
// state every subsystem reads and writes. Operations elsewhere take it as `form` and keep no
// state of their own. Every member may be read and written from any thread.
class Form {
 public:
  Form(platform::Platform& platform, std::filesystem::path basepath);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Ui ui;
  platform::Platform& platform;
  // The program folder: every file the program reads or writes lies below it.
  const std::filesystem::path basepath;

  // Appends one line to the log `messbox`; while this thread is inside a LimitedLines scope,
  // under the loop frame's limit (the same line at most once per 10 s).
  void log(const std::string& line);
  // Appends a line that records what the program did to an order (entered, failed, cancelled,
  // filled, booked) to the log, in any scope: the log is the trader's record of the orders, so
  // no such line is ever held back as a repeat.
  void record(const std::string& line);

  // Stops every loop: each finishes the pass it is in and ends at the top of the next. Waits
  // for nothing, logs nothing, leaves the pending order alone.
  void allstop();
  // The part of allstop that a price loop without quotes runs: no quotes, so no automatic
  // trading. The fill watcher goes on watching the pending order.
  void stop_quotes_and_trading();
  // Automatic trading alone stops: its flag cleared, and "自动交易" back on its button when it
  // showed "自动中...". The price loop and the fill watcher go on.
  void stop_trading();

  // Handlers of the window that other subsystems call.
  virtual void quanshang_Changed() = 0;
  virtual void chuangkou_Changed() = 0;
  virtual void xitong_combox_Changed() = 0;

  // Selection state.
  Guarded<std::string> quanshang{"0"};
  Guarded<std::string> xitong;
  Guarded<std::string> celue;
  Guarded<std::string> code{"0"};
  Guarded<std::string> codename;
  Guarded<std::vector<int>> codecount;

  // Tables: the quote table, and the point and size tables of the market and resolution
  // (empty: none loaded).
  Guarded<base::Table> tick_df;
  Guarded<base::Table> point_df;
  Guarded<base::Table> size_df;

  // Position limits written by the position query.
  const long long shedin_sell = -10000;
  const long long shedin_buy = 10000;

  // The first client's controls for the current window number (0: not found).
  std::atomic<platform::Handle> panel_trade{0}, codejubin{0}, edit1{0}, edit2{0}, edit3{0},
      edit4{0}, maxbuy{0}, maxsell{0}, pankou_s1b1{0}, pankou_topbtn_jubin{0},
      yingkuitop_shuaxin_btn{0}, weituo_btn{0}, chengjiao_btn{0}, chicang_biaoge{0},
      weituo_biaoge{0}, quanche{0}, chebuy{0}, chesell{0}, jiner_jubin{0}, shizhi_jubin{0};
  // The second client's panels.
  std::atomic<platform::Handle> trade_huasheng{0}, position_huasheng{0}, order_huasheng{0},
      panel_account{0};
  // The second client's windows of a grid conditional order: its trade panel, the "条件单"
  // window and the grid panel, as the conditional-order entry last found them.
  std::atomic<platform::Handle> trade{0}, tiaojiandan{0}, wangge{0};

  // Grid lists and grid state.
  Guarded<std::vector<double>> fristrow_juli;
  Guarded<DistanceRow> secondrow_juli;
  Guarded<std::vector<long long>> fangda_chouma;
  // The number of lots: always the length of the lot list.
  int choumalen() const { return static_cast<int>(fangda_chouma.get().size()); }
  Guarded<std::vector<long long>> fantan_chouma;
  Guarded<std::vector<long long>> huitiao_chouma;
  Guarded<std::string> fangxiang{" "};
  Guarded<std::string> fantanhuitiao;
  // Held by the grid pass while it reads its inputs and while it writes its result, and by the
  // fill booking for a whole booking. The generation moves with every booking and every change
  // of code or market, so a grid pass computed before one publishes nothing.
  std::mutex grid_state_lock;
  std::atomic<std::uint64_t> grid_generation{0};
  // The last grid pass that published, for the trading loop to read whole.
  Guarded<GridPassResult> grid_pass;
  std::atomic<double> start_time1{0.0};
  // When fill detection last wrote its not-filled line (clock seconds); the fill watcher sets it
  // when it starts.
  std::atomic<double> dinshi_print{0.0};
  // Every order booked as filled, in booking order; kept for the record.
  Guarded<std::vector<PendingOrder>> orderlist;

  // Clicks on the clients' holdings-list refresh buttons: at most one per 0.5 s per client,
  // however fast the readings after them are, so the client is never driven faster than a
  // person would.
  ClickPace refresh_clicks{0.5};

  // The worker loops of this form; joined when the window closes.
  LoopFrame loops{*this};
};

}  // namespace form
