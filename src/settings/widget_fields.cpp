/*
 * Carries a group of window fields to and from one record file through the member pointers in
 * WidgetFields, so the same two functions serve different sets of widgets. Saving gathers the
 * widgets' values first, adds the file's remaining fields and rewrites it whole; restoring sets
 * the widgets record by record.
 */
#include "settings/widget_fields.h"

#include <algorithm>

#include "settings/record_file.h"
#include "settings/settings_files.h"

namespace settings {

void save_widget_fields(form::Form& form, std::string_view label, const std::filesystem::path& file,
                        const WidgetFields& fields) {
  std::vector<std::string> names;
  std::vector<std::string> values;
  for (const BoxField& field : fields.boxes) {
    names.emplace_back(field.key);
    values.emplace_back((form.ui.*field.widget).isChecked() ? "True" : "False");
  }
  for (const TextField& field : fields.texts) {
    names.emplace_back(field.key);
    values.push_back((form.ui.*field.widget).text());
  }
  // Grid settings and trade settings share a folder, and with their default names one file:
  // the other kind's fields in it stay, after this kind's own, as they stood.
  if (path_exists(file)) {
    // Reached only when the path exists, so the first save under a new name logs no failed read.
    if (const auto text = load_file(form, label, file)) {
      for (auto& [name, value] : record_file_fields(*text)) {
        // The widgets' values are already in the list and win over the file's. Names carried over
        // join it too, so a name repeated in the file is kept once, with its first value.
        if (std::find(names.begin(), names.end(), name) != names.end()) continue;
        names.push_back(std::move(name));
        values.push_back(std::move(value));
      }
    }
  }
  save_file(form, label, file, record_file_text(names, values));
}

void restore_widget_fields(form::Form& form, std::string_view label,
                           const std::filesystem::path& file, const WidgetFields& fields) {
  const auto text = load_file(form, label, file);
  if (!text) return;
  bool applied = false;
  // Later records overwrite what earlier ones set.
  for (const auto& record : record_file_values(*text)) {
    for (const TextField& field : fields.texts) {
      const auto value = record.find(std::string(field.key));
      if (value == record.end()) continue;
      (form.ui.*field.widget).setText(value->second);
      applied = true;
    }
    for (const BoxField& field : fields.boxes) {
      const auto value = record.find(std::string(field.key));
      if (value == record.end()) continue;
      (form.ui.*field.widget).setChecked(value->second == "True");
      applied = true;
    }
  }
  // One matching key in one record is enough to count as applied, whatever its value.
  if (!applied) log_no_record(form, label, file);
}

}  // namespace settings
