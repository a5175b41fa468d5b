/*
 * Writes parallel lists of names and values as CSV text and reads such text back, with the first
 * record as the header. The readers differ in shape: one keeps a map for each data record, the
 * other folds the records into one list in which the latest value wins.
 */
#include "settings/record_file.h"

#include "base/table.h"

namespace settings {

std::string record_file_text(const std::vector<std::string>& names,
                             const std::vector<std::string>& values) {
  base::Table table(names);
  table.add_row(base::Table::Row(values.begin(), values.end()));
  return base::to_csv(table, {.bom = false, .line_end = "\r\n", .missing = ""});
}

std::vector<std::map<std::string, std::string>> record_file_values(std::string_view text) {
  const auto records = base::csv_records(text);
  std::vector<std::map<std::string, std::string>> result;
  for (std::size_t r = 1; r < records.size(); ++r) {
    std::map<std::string, std::string> values;
    for (std::size_t c = 0; c < records[0].size() && c < records[r].size(); ++c) {
      // A name repeated in the header keeps its first value, since emplace does not overwrite.
      values.emplace(records[0][c], records[r][c]);
    }
    result.push_back(std::move(values));
  }
  return result;
}

std::vector<std::pair<std::string, std::string>> record_file_fields(std::string_view text) {
  const auto records = base::csv_records(text);
  std::vector<std::pair<std::string, std::string>> fields;
  if (records.empty()) return fields;
  const auto& header = records[0];
  for (std::size_t c = 0; c < header.size(); ++c) {
    // Searching upward lets a short last record fall back to an earlier one: with header a,b and
    // records 1,2 and 3, a gets 3 and b gets 2. Stopping at 1 leaves out the header and keeps the
    // unsigned index from wrapping.
    for (std::size_t r = records.size() - 1; r >= 1; --r) {
      if (c < records[r].size()) {
        fields.emplace_back(header[c], records[r][c]);
        break;
      }
    }
  }
  return fields;
}

}  // namespace settings
