/*
 * Reads and writes the code list of a market, one trimmed entry a line. Reading goes from the path
 * check through loading to splitting and trimming, and a failure on the way gives an empty list.
 * Saving takes the first column of the code table and ends each entry with LF, while reading
 * accepts the other line ends too.
 */
#include <algorithm>

#include "base/text.h"
#include "settings/save_data1.h"
#include "settings/settings_files.h"

namespace settings {

namespace {

std::optional<std::filesystem::path> code_list_file(form::Form& form, std::string_view label,
                                                    const std::string& quanshang) {
  return settings_file(form, label, {quanshang, "code"}, "codelist", ".txt");
}

// The lines of a text ended by LF, CR LF or CR; a line end at the very end adds no line.
std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    // Without a further line end the search gives npos, which min turns into the end of the text,
    // so an unended last line is kept.
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    // CR LF is stepped over as one line end: in "a\r\nb" start goes from 0 to 3, where a step to 2
    // would add an empty line.
    start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
  }
  return lines;
}

}  // namespace

std::vector<std::string> save_data1::read_code2(form::Form& form,
                                                const std::string& quanshang) const {
  if (base::text_length(quanshang) < 2) return {};
  const auto file = code_list_file(form, "save_data1.read_code2", quanshang);
  if (!file) return {};
  if (!path_exists(*file)) {
    form.log("读取codelist 路径不存在:" + path_text(*file));
    return {};
  }
  const auto text = load_file(form, "save_data1.read_code2", *file);
  if (!text) return {};
  std::vector<std::string> entries;
  for (const std::string& line : lines_of(*text)) entries.push_back(base::trim(line));
  // This also holds for an empty file. Entries from blank lines are only logged here, not removed,
  // so a caller can receive empty texts.
  if (std::all_of(entries.begin(), entries.end(), [](const auto& e) { return e.empty(); })) {
    log_no_record(form, "save_data1.read_code2", *file);
  }
  return entries;
}

void save_data1::save_code2(form::Form& form, const std::string& quanshang) const {
  if (base::text_length(quanshang) < 2) return;
  const form::TableWidget& table = form.ui.code_tb;
  std::string bytes;
  for (int row = 0; row < table.rowCount(); ++row) {
    const auto entry = table.item(row, 0);
    if (!entry || entry->empty()) continue;
    bytes += base::trim(*entry) + "\n";
  }
  const auto file = code_list_file(form, "save_data1.save_code2", quanshang);
  if (file) save_file(form, "save_data1.save_code2", *file, bytes);
}

}  // namespace settings
