/*
 * Builds the window's start state and takes it down again. Construction loads the widgets, fills
 * the combos, selects the start entries, calls their handlers by hand and only then wires the
 * signals.
 */
#include "control/myform.h"

#include "base/table.h"
#include "form/tick.h"
#include "form/ui_file.h"
#include "gridmodel/celue.h"

namespace control {

myForm::myForm(platform::Platform& platform_, std::filesystem::path basepath_)
    : form::Form(platform_, std::move(basepath_)) {
  construct();
}

// Closes here, while the members that the handlers and loops use still exist.
myForm::~myForm() { close(); }

void myForm::construct() {
  form::load_ui_file(basepath / "my.ui", ui);
  base::remove_atomic_leftovers(basepath / "data");

  ui.quanshang_combox.addItems({"A股", "港股", "美股"});
  ui.xitong_combox.addItems({"3440_1440", "2560_1440", "1920_1080"});
  ui.gaokai_combox.addItems({"幅度", "价格"});
  ui.celue_combox.addItems(gridmodel::celue_texts());

  // No signal is connected yet: these selections run no handler.
  ui.celue_combox.setCurrentIndex(1);
  // Called by hand, because the selection above raises no handler before wire().
  celue_combox_Changed();
  ui.quanshang_combox.setCurrentIndex(0);
  ui.gaokai_combox.setCurrentIndex(0);
  ui.xitong_combox.setCurrentIndex(1);

  quanshang_Changed();
  chuangkou_Changed();
  xitong_combox_Changed();

  ui.chuangkou_combox.setCurrentIndex(0);
  ui.lan_tb.setRowCount(2);

  wire();

  ui.window.setGeometry(1000, 26, 608, 417);
  starting_ = false;
}

void myForm::close() {
  // First the handlers: one still running could start a loop after the stop.
  handlers.stop();
  join_shangyibi();
  allstop();
  // These switches are static, not part of this window, and must be off before join_all, which
  // waits for the loops to return.
  form::Tick::xianjia_kaiguan = false;
  form::Tick::zidongjiaoyi = false;
  form::Tick::querychengjiao_kaiguan = false;
  loops.join_all();
}

}  // namespace control
