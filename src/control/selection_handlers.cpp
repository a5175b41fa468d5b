#include <string>
#include <vector>

#include "base/number_parse.h"
#include "base/number_text.h"
#include "base/rounding.h"
#include "base/text.h"
#include "control/myform.h"
#include "control/shown_settings.h"
#include "form/field_value.h"
#include "form/tick.h"
#include "gridmodel/celue.h"
#include "settings/save_zhongjie.h"

namespace control {

namespace {

// Column 0 of the code table shows the code list. Rows after the last entry are emptied and
// rows are added for a longer list, so a later save never writes another market's stale
// entries into this market's file, nor drops entries the table had no room for.
void show_code_list(form::TableWidget& table, const std::vector<std::string>& entries) {
  const int n = static_cast<int>(entries.size());
  if (n > table.rowCount()) table.setRowCount(n);
  for (int row = 0; row < table.rowCount(); ++row) {
    table.setItem(row, 0, row < n ? entries[static_cast<std::size_t>(row)] : std::string());
  }
}

// The combo's entry with that text; -1 when none.
int entry_of(const form::ComboBox& combo, const std::string& text) {
  for (int i = 0; i < combo.count(); ++i) {
    if (combo.itemText(i) == text) return i;
  }
  return -1;
}

// The code list's entry of the window and code in use; -1 when none.
int code_entry_of(const form::ComboBox& combo, const std::string& chuangkou,
                  const std::string& code) {
  for (int i = 0; i < combo.count(); ++i) {
    const auto parts = base::split(combo.itemText(i), "_");
    if (parts.size() >= 2 && parts[0] == chuangkou && parts[1] == code) return i;
  }
  return -1;
}

}  // namespace

bool myForm::refused_while_pending() {
  const auto order = form::Tick::zongorder.snapshot();
  if (!order) return false;
  log("窗口" + form::Tick::chuangkou.get() + " " + order->code + "有挂单,先撤本代码或等待成交");
  return true;
}

bool myForm::change_refused(form::ComboBox& combo, int selected) {
  if (setting_back_ == &combo) {
    setting_back_ = nullptr;
    return true;
  }
  if (!refused_while_pending()) return false;
  if (selected != combo.currentIndex()) {
    setting_back_ = &combo;
    combo.setCurrentIndex(selected);
  }
  return true;
}

void myForm::quanshang_Changed() {
  if (change_refused(ui.quanshang_combox, entry_of(ui.quanshang_combox, quanshang.get()))) return;
  allstop();
  ui.chuangkou_combox.clear();
  const std::vector<std::string> entries = settings::save_zhongjie().read_code(*this);
  show_code_list(ui.code_tb, entries);
  ui.chuangkou_combox.addItems(entries);
  quanshang = ui.quanshang_combox.currentText();
  xitong = ui.xitong_combox.currentText();
  if (entries.empty()) {
    // Without an entry of this market no window or code of another market may stay selected.
    form::Tick::chuangkou = "0";
    code = "0";
  }
  // Set after the new selection: a grid pass begun for the old one publishes nothing.
  ++grid_generation;
  forget_other_stock();
}

void myForm::chuangkou_Changed() {
  if (change_refused(ui.chuangkou_combox,
                     code_entry_of(ui.chuangkou_combox, form::Tick::chuangkou.get(), code.get()))) {
    return;
  }
  allstop();
  std::vector<int> rows;
  for (int i = 0; i < ui.chuangkou_combox.count(); ++i) rows.push_back(i);
  codecount = std::move(rows);
  xitong = ui.xitong_combox.currentText();
  const auto parts = base::split(ui.chuangkou_combox.currentText(), "_");
  if (parts.size() >= 2) {
    form::Tick::chuangkou = parts[0];
    code = parts[1];
    if (parts.size() >= 3) codename = parts[2];
  }
  // Set after the new selection: a grid pass begun for the old one publishes nothing.
  ++grid_generation;
  forget_other_stock();
}

void myForm::forget_other_stock() {
  const std::pair<std::string, std::string> stock{quanshang.get(), code.get()};
  const bool changed = shown_stock_ && *shown_stock_ != stock;
  shown_stock_ = stock;
  if (!changed) return;
  for (form::LineEdit* field :
       {&ui.jijia_txt, &ui.qianjia, &ui.nowprice_txt, &ui.close, &ui.ask1, &ui.bid1, &ui.junjia,
        &ui.now_upjuli, &ui.now_diejuli, &ui.sellge_juli, &ui.buyge_juli, &ui.sellge_chouma,
        &ui.buyge_chouma}) {
    field->setText("");
  }
  ui.fangxiang_txt.setText("无");
  // The prices kept for orders belong to the previous stock as well.
  form::Tick::ask1 = 0.0;
  form::Tick::bid1 = 0.0;
  form::Tick::xianjia = 0.0;
  form::Tick::duoyifen_s1 = 0.0;
  form::Tick::duoyifen_b1 = 0.0;
}

void myForm::xitong_combox_Changed() {
  if (change_refused(ui.xitong_combox, entry_of(ui.xitong_combox, xitong.get()))) return;
  allstop();
  if (!starting_) ui.messbox.clear();
  xitong = ui.xitong_combox.currentText();
  size_df = read_shown_size_table(*this);
  point_df = read_shown_point_table(*this);
}

void myForm::celue_combox_Changed() {
  allstop();
  celue = ui.celue_combox.currentText();
  const bool fixed = gridmodel::is_guding(celue.get());
  ui.buyge_chouma.setEnabled(!fixed);
  ui.sellge_chouma.setEnabled(!fixed);
}

void myForm::gaokai_combox_Changed() {
  allstop();
  const std::string mode = ui.gaokai_combox.currentText();
  if (mode == "价格") {
    // The gap prices need the best prices; the percentage mode does not, so it also works
    // before the first quote.
    const double ask1 = form::field_float(ui.ask1);
    const double bid1 = form::field_float(ui.bid1);
    const double up = ask1 * 0.024;
    const double down = bid1 * 0.024;
    ui.gaokai_juli_txt.setText(base::num_text(base::round_exact(ask1 + up, 2)));
    ui.dikai_juli_txt.setText(base::num_text(base::round_exact(bid1 - down, 2)));
  } else if (mode == "幅度") {
    ui.gaokai_juli_txt.setText("2.38");
    ui.dikai_juli_txt.setText("-2.38");
  }
}

void myForm::gaokai_cb_click() {
  if (ui.gaokai_cb.isChecked()) allstop();
}

void myForm::zidinjia_click() {
  if (ui.zidin_.isChecked()) ui.qianjia.setText(ui.nowprice_txt.text());
}

void myForm::wangge_shezhi_click() {
  if (ui.wangge_shezhi_btn.text() == "网格设置") {
    ui.wangge_shezhi_btn.setText("设置完成");
    ui.window.resize(608, 540);
  } else {
    ui.wangge_shezhi_btn.setText("网格设置");
    ui.window.resize(608, 417);
  }
}

}  // namespace control
