#pragma once

#include <atomic>
#include <filesystem>

#include "control/handler_thread.h"
#include "form/form.h"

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
  void shuaxinxianjia();
  // Starts the fill watcher (the button shows "成交中...") or, clicked again, stops it alone.
  void querychengjiao_btn();

  void fristquery_click();
  void choumalen_init();

 private:
  void construct();
  void wire();

  // Until the window opens, what the start-up steps log stays in the log: the selection
  // handlers that empty it run during start-up too.
  std::atomic<bool> starting_{true};
};

}  // namespace control
