#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/utf8_path.h"
#include "form/tick.h"
#include "support/program_folder.h"
#include "support/test_form.h"

namespace settings_test {

// A program folder with the shipped data/ and a bare form whose market combo shows "A股",
// resolution "2560_1440", code "600000" and window "1".
struct Fixture {
  explicit Fixture(bool with_data = true) : folder(false, with_data), form(folder.path()) {
    form.ui.quanshang_combox.addItems({"A股", "港股", "美股"});
    form.quanshang = "A股";
    form.xitong = "2560_1440";
    form.code = "600000";
    form::Tick::chuangkou = "1";
    form.ui.lan_tb.setRowCount(2);
  }

  std::vector<std::string> log() const { return form.ui.messbox.lines(); }
  bool has(const std::string& rel) const { return std::filesystem::exists(path(rel)); }
  std::filesystem::path path(const std::string& rel) const {
    return (folder.path() / base::utf8_path(rel)).make_preferred();
  }
  static std::string text(const std::filesystem::path& path) { return base::path_text(path); }
  // The line of a reader that read the file but found no record it could use.
  std::string no_record(const std::string& label, const std::string& rel) const {
    return label + ",文件没有可用的记录:" + text(path(rel));
  }
  // Every file below the program folder, relative to it, in sorted order.
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
      if (!entry.is_regular_file()) continue;
      const auto name = std::filesystem::relative(entry.path(), folder.path()).generic_u8string();
      out.emplace_back(name.begin(), name.end());
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  testing_support::ProgramFolder folder;
  testing_support::TestForm form;
};

// Fills a table widget: header labels, then rows of optional texts.
inline void fill(form::TableWidget& table, const std::vector<std::string>& headers,
                 const std::vector<std::vector<std::optional<std::string>>>& rows) {
  table.setRowCount(static_cast<int>(rows.size()));
  table.setColumnCount(static_cast<int>(headers.size()));
  table.setHorizontalHeaderLabels(headers);
  table.clearContents();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      if (rows[r][c]) table.setItem(static_cast<int>(r), static_cast<int>(c), *rows[r][c]);
    }
  }
}

}  // namespace settings_test
