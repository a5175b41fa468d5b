#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "control/handler_thread.h"
#include "form/form.h"
#include "form/one_pass_thread.h"
#include "manual/jijia_zhongjie.h"
#include "manual/jisuan_zhongjie.h"
#include "manual/shou_zhongjie.h"
#include "views/figure.h"

namespace control {

// The main window controller: builds the form's start state from my.ui and the settings files,
// wires every control to its handler, and owns the window's handlers.
class myForm : public form::Form {
 public:
  // Reads my.ui from the program folder and runs the construction steps; starts no thread.
  // Throws form::UiFileError when my.ui is missing or lacks a widget, and base::ValueError when
  // the lot list cannot be built from its start texts.
  myForm(platform::Platform& platform, std::filesystem::path basepath);
  // Closes the window: see close().
  ~myForm() override;

  // The window is closing: waits for the handler that runs (what is queued behind it is
  // dropped), stops every loop (the fill watcher too) and waits for every worker thread to
  // return.
  void close();

  // The window's handlers run here once it is started; until then, at once on the caller's
  // thread.
  HandlerThread handlers;

  // Selection handlers.
  void quanshang_Changed() override;
  void chuangkou_Changed() override;
  void xitong_combox_Changed() override;
  void celue_combox_Changed();
  void gaokai_combox_Changed();
  void gaokai_cb_click();
  void zidinjia_click();
  void wangge_shezhi_click();

  // Run control.
  // Starts automatic trading (with the price loop and the fill watcher when they are idle), or,
  // clicked while it showed "自动中...", stops every loop. `shown` is the button's text when it
  // was clicked: a start asked for while an earlier start runs does nothing once that start has
  // ended. A start needs the client's controls (the position query finds them) and a price loop
  // that runs: trading never acts on quotes that do not move.
  void autotrade_click(const std::string& shown);
  void shuaxinxianjia();
  // Starts the fill watcher (the button shows "成交中...") or, clicked again, stops it alone.
  void querychengjiao_btn();
  // Starts one pass of the base price from a recent fill on its own thread; a click while a
  // pass runs is ignored with one log line.
  void shangyibi_click();
  // Waits for a pass that shangyibi_click started to end.
  void join_shangyibi() { shangyibi_thread_.join(); }

  // One chart frame. While a loop runs the frame draws from the lot list and grid positions
  // as they stand; otherwise the lot list is rebuilt from its fields first.
  void anima_click();

  // The feature objects the window keeps for its buttons.
  const manual::jijia_zhongjie jijia{};
  const manual::jisuan_zhongjie jisuan{};
  const manual::shou_zhongjie shou{};

  // The chart's one figure, made at start (6 by 8 inches) and drawn by every chart frame.
  views::Figure plt;

  void fristquery_click();
  void choumalen_init();

 private:
  void construct();
  void wire();

  // Until the window opens, what the start-up steps log stays in the log: the selection
  // handlers that empty it run during start-up too.
  std::atomic<bool> starting_{true};
  // After a selection: when the market or the code differs from the one shown before, empties
  // the base price, the reference price, the quote, the distances and lots and the direction,
  // so that nothing of one stock is shown or traded on beside another. The first selection
  // at start has nothing before it.
  void forget_other_stock();

  std::optional<std::pair<std::string, std::string>> shown_stock_;

  // While the grid's order is pending, a step that would drop it is refused with one line.
  bool refused_while_pending();
  // While the grid's order is pending, a change of the selection is refused with one line and
  // the combo is set back to `selected` (its entry in use): changed, the order's code would no
  // longer be the current one, and the order would stand where nothing tracks it. True when the
  // change is refused, and for the change the set-back itself raises, which changes nothing.
  bool change_refused(form::ComboBox& combo, int selected);
  // The combo set back last, until its set-back's own change arrives; only the handler thread
  // touches it.
  const form::ComboBox* setting_back_ = nullptr;

  form::OnePassThread shangyibi_thread_;
  // Set from a chart click until its frame has been cleared: a click meanwhile is ignored.
  std::atomic<bool> chart_claimed_{false};
};

}  // namespace control
