/*
 * Finds the last line of a code's order record, with the flag choosing the simulated or the real
 * account. The code comes from the form, and its folder lies directly below data/, with no market
 * in the path. Each way to fail gives an empty text.
 */
#include "base/text.h"
#include "settings/save_data1.h"
#include "settings/settings_files.h"

namespace settings {

namespace {

constexpr std::string_view kLabel = "save_order.read_lastjiage";

}  // namespace

std::string save_data1::read_lastjiage2(form::Form& form, bool moni) const {
  const std::string code = form.code.get();
  if (base::text_length(code) < 2) {
    form.log(std::string(kLabel) + ",代码不能为空");
    return {};
  }
  const auto file = settings_file(form, kLabel, {code, "order"}, moni ? "moni" : "zhen", ".txt");
  if (!file) return {};
  if (!path_exists(*file)) {
    form.log(std::string(kLabel) + ",读取lanurl路径不存在");
    return {};
  }
  const auto text = load_file(form, kLabel, *file);
  if (!text) return {};
  std::vector<std::string> lines = base::split(*text, "\n");
  // A file that ends with a line break holds no line after it.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string last = lines.empty() ? std::string() : lines.back();
  // The split at LF leaves the CR of a CR LF file on the line: "a\r\nb\r\n" yields "b\r", returned
  // as "b".
  if (!last.empty() && last.back() == '\r') last.pop_back();
  // Only one empty piece is dropped above, so a file ending in two line breaks also arrives here
  // with an empty line.
  if (last.empty()) log_no_record(form, kLabel, *file);
  return last;
}

}  // namespace settings
