/*
 * Keeps the first two rows of the lot table in one file, the first as sellchouma and the second as
 * buychouma. The text has two levels: a row is a comma-joined list of cells, and that list is a
 * single field of the CSV record. Reading undoes them in turn, first the record, then the split at
 * commas. Both directions take the file name from lanindex, so it must show the wanted index
 * before either call.
 */
#include "base/text.h"
#include "form/tick.h"
#include "settings/record_file.h"
#include "settings/save_data1.h"
#include "settings/settings_files.h"

namespace settings {

namespace {

constexpr std::string_view kSaveLabel = "save_data1.save_lan_tb2";
constexpr std::string_view kReadLabel = "save_data1.read_lan2";

std::optional<std::filesystem::path> lan_file(form::Form& form, std::string_view label,
                                              const std::string& quanshang,
                                              const std::string& code) {
  return settings_file(form, label, {quanshang, "chouma", code}, form.ui.lanindex.text(), ".txt");
}

// One row of the lot table as its field value: the trimmed cell texts joined by ", ". Nothing,
// after one log line, when a cell has no item or holds a comma, since such a row would not read
// back as the same cells.
std::optional<std::string> row_value(form::Form& form, int row) {
  const form::TableWidget& table = form.ui.lan_tb;
  std::vector<std::string> cells;
  for (int col = 0; col < table.columnCount(); ++col) {
    const auto item = table.item(row, col);
    // Only a cell without an item is refused; an item with an empty text goes in as an empty cell.
    if (!item) {
      form.log(std::string(kSaveLabel) + ",揽表格有空单元格不能保存");
      return std::nullopt;
    }
    cells.push_back(base::trim(*item));
    if (cells.back().find(',') != std::string::npos) {
      form.log(std::string(kSaveLabel) + ",揽表格单元格不能含逗号:" + cells.back());
      return std::nullopt;
    }
  }
  // Cells "100" and "200" become "100, 200". The comma makes the CSV writer quote the field, so
  // the row stays one value.
  return base::join(cells, ", ");
}

}  // namespace

void save_data1::save_lan2(form::Form& form, const std::string& quanshang,
                           const std::string& code) const {
  if (base::text_length(quanshang) < 2 || base::text_length(code) < 2) {
    form.log(std::string(kSaveLabel) + "," + form::Tick::chuangkou.get() + "股票代码不能为空");
    return;
  }
  // With no columns row_value has no cell to refuse and would return a value, so without this test
  // an empty table would be written over a saved file.
  if (form.ui.lan_tb.columnCount() <= 0) {
    form.log(std::string(kSaveLabel) + ",揽表格为空不能保存");
    return;
  }
  const auto sell = row_value(form, 0);
  // The second row is tried only after the first has passed, so a bad table gives one log line,
  // and an empty buy stands for a refusal of either row.
  const auto buy = sell ? row_value(form, 1) : std::nullopt;
  if (!buy) return;
  const std::string bytes = record_file_text({"sellchouma", "buychouma"}, {*sell, *buy});
  const auto file = lan_file(form, kSaveLabel, quanshang, code);
  if (file) save_file(form, kSaveLabel, *file, bytes);
}

std::vector<LotRows> save_data1::read_lan2(form::Form& form, const std::string& quanshang,
                                           const std::string& code) const {
  std::vector<LotRows> rows;
  if (base::text_length(quanshang) < 2) return rows;
  // The index gets its own message here. The code has no test of its own in this method;
  // settings_file refuses and logs an empty one.
  if (form.ui.lanindex.text().empty()) {
    form.log(std::string(kReadLabel) + ",揽索引不能为空");
    return rows;
  }
  const auto file = lan_file(form, kReadLabel, quanshang, code);
  if (!file) return rows;
  if (!path_exists(*file)) {
    form.log(std::string(kReadLabel) + ",读取路径不存在");
    return rows;
  }
  const auto text = load_file(form, kReadLabel, *file);
  if (!text) return rows;
  for (const auto& record : record_file_values(*text)) {
    const auto sell = record.find("sellchouma");
    const auto buy = record.find("buychouma");
    // One incomplete record does not end the read: it is logged and left out, and the records
    // after it still count.
    if (sell == record.end() || buy == record.end()) {
      form.log(std::string(kReadLabel) + ",记录缺少sellchouma或buychouma");
      continue;
    }
    rows.push_back({base::split(sell->second, ","), base::split(buy->second, ",")});
  }
  // Also reached when every record was skipped above, so this line then follows the ones logged
  // for the records.
  if (rows.empty()) log_no_record(form, kReadLabel, *file);
  return rows;
}

}  // namespace settings
