#include "views/show_data1.h"

#include <array>

namespace views {

namespace {

constexpr std::string_view kEmptyTable = "show_data1.show_point_totable:df为空";

// A missing value shows as the text the table files hold for it, so saving the shown table
// writes it back as missing.
std::string cell_text(const base::Table::Cell& cell) { return cell.value_or("NULL"); }

bool is_empty(const base::Table& df) { return df.rows() == 0 || df.cols() == 0; }

// Sets the widget's size and header labels to those of the table.
void take_shape(form::TableWidget& widget, const base::Table& df) {
  widget.setRowCount(static_cast<int>(df.rows()));
  widget.setColumnCount(static_cast<int>(df.cols()));
  widget.setHorizontalHeaderLabels(df.columns());
}

}  // namespace

void show_data1::show_totable(form::Form& form, const std::vector<std::string>& fristrow,
                              const std::vector<std::string>& secondrow) const {
  if (fristrow.empty() || secondrow.empty()) {
    form.log("show_data1.show_totable:  第一行或第二行揽为空");
    return;
  }
  std::vector<std::string> labels;
  for (std::size_t c = 0; c < fristrow.size(); ++c) labels.push_back(std::to_string(c));
  form::TableWidget& table = form.ui.lan_tb;
  table.setColumnCount(static_cast<int>(labels.size()));
  table.setHorizontalHeaderLabels(labels);
  for (std::size_t c = 0; c < fristrow.size(); ++c) {
    const int col = static_cast<int>(c);
    table.setItem(0, col, fristrow[c]);
    table.setItem(1, col, c < secondrow.size() ? secondrow[c] : std::string());
  }
}

void show_data1::show_point_totable2(form::Form& form, const base::Table& df) const {
  if (is_empty(df)) {
    form.log(std::string(kEmptyTable));
    return;
  }
  form::TableWidget& table = form.ui.point_tb;
  take_shape(table, df);
  // The four columns stand at fixed places whatever their order in the file; a column whose
  // title was edited away is taken by its place, where the users of the table read it.
  static const std::array<std::string, 4> kTitles = {"分辨率", "基坐标", "偏移", "行高"};
  for (std::size_t place = 0; place < kTitles.size(); ++place) {
    const auto col = df.column_index(kTitles[place]).value_or(place);
    if (col >= df.cols()) continue;
    for (std::size_t r = 0; r < df.rows(); ++r) {
      table.setItem(static_cast<int>(r), static_cast<int>(place), cell_text(df.at(r, col)));
    }
  }
}

void show_data1::show_size_totable2(form::Form& form, const base::Table& df) const {
  if (is_empty(df)) {
    form.log(std::string(kEmptyTable));
    return;
  }
  form::TableWidget& table = form.ui.size_tb;
  take_shape(table, df);
  for (std::size_t c = 0; c < df.cols(); ++c) {
    table.setItem(0, static_cast<int>(c), cell_text(df.at(0, c)));
  }
}

}  // namespace views
