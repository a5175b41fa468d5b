#include "base/text.h"
#include "settings/save_data1.h"
#include "settings/settings_files.h"

namespace settings {

namespace {

// The header labels and cell texts of a table widget; a cell without an item or with an empty
// text is missing, which the file holds as "NULL".
base::Table widget_table(const form::TableWidget& widget) {
  base::Table table(widget.horizontalHeaderLabels());
  for (int row = 0; row < widget.rowCount(); ++row) {
    base::Table::Row cells;
    for (int col = 0; col < widget.columnCount(); ++col) {
      auto text = widget.item(row, col);
      if (text && text->empty()) text.reset();
      cells.push_back(std::move(text));
    }
    table.add_row(std::move(cells));
  }
  return table;
}

// A table file read whole. A table without rows is no table at all, so it comes back empty,
// and every user's test for an empty table holds.
base::Table table_from_text(std::string_view text) {
  base::Table table = base::from_csv(text);
  if (table.rows() == 0) return {};
  for (std::size_t r = 0; r < table.rows(); ++r) {
    for (std::size_t c = 0; c < table.cols(); ++c) {
      if (table.at(r, c) == "nan") table.set(r, c, std::nullopt);
    }
  }
  return table;
}

// Reads the table file of the market and resolution below the kind's folder; a missing file
// logs `missing_line`.
base::Table read_table_file(form::Form& form, std::string_view label,
                            const std::string& missing_line, const std::string& quanshang,
                            std::string_view kind, const std::string& resolution) {
  const auto file = settings_file(form, label, {quanshang, kind}, resolution, ".csv");
  if (!file) return {};
  if (!path_exists(*file)) {
    form.log(missing_line);
    return {};
  }
  const auto text = load_file(form, label, *file);
  if (!text) return {};
  base::Table table = table_from_text(*text);
  if (table.empty()) log_no_record(form, label, *file);
  return table;
}

void save_table_widget(form::Form& form, std::string_view label, const form::TableWidget& widget,
                       const std::string& quanshang, std::string_view kind,
                       const std::string& resolution) {
  const std::string bytes = base::to_csv(widget_table(widget));
  const auto file = settings_file(form, label, {quanshang, kind}, resolution, ".csv");
  if (file) save_file(form, label, *file, bytes);
}

}  // namespace

base::Table save_data1::read_point_csv2(form::Form& form, const std::string& quanshang,
                                        const std::string& pointname) const {
  return read_table_file(form, "save_data1.read_point_csv2",
                         "save.data1.read_point_csv2:读取路径不存在", quanshang, "point",
                         pointname);
}

void save_data1::save_point_csv2(form::Form& form, const std::string& quanshang,
                                 const std::string& pointname) const {
  save_table_widget(form, "save_data1.save_point_csv2", form.ui.point_tb, quanshang, "point",
                    pointname);
}

base::Table save_data1::read_jubin_size2(form::Form& form, const std::string& quanshang,
                                         const std::string& jubinsize) const {
  if (base::text_length(quanshang) < 2) return {};
  return read_table_file(form, "save_data1.read_jubin_size2",
                         "save.data1.read_jubin_size2:读取路径不存在", quanshang, "size",
                         jubinsize);
}

void save_data1::save_jubin_size2(form::Form& form, const std::string& quanshang,
                                  const std::string& jubinsize) const {
  if (base::text_length(quanshang) < 2) return;
  save_table_widget(form, "save_data1.save_jubin_size2", form.ui.size_tb, quanshang, "size",
                    jubinsize);
}

}  // namespace settings
