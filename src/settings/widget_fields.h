#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "form/form.h"

namespace settings {

// A field of a settings record file and the widget it is taken from and restored to.
struct TextField {
  std::string_view key;
  form::LineEdit form::Ui::*widget;
};
struct BoxField {
  std::string_view key;
  form::CheckBox form::Ui::*widget;
};

// The fields of one kind of record file, in file order: check boxes first, then texts.
struct WidgetFields {
  std::span<const BoxField> boxes;
  std::span<const TextField> texts;
};

// Writes the widgets' present values as a record file: texts as shown, check boxes "True" or
// "False".
void save_widget_fields(form::Form& form, std::string_view label, const std::filesystem::path& file,
                        const WidgetFields& fields);

// Puts the values of every data record of an existing record file back into the widgets, the
// last record deciding. A field the record lacks leaves its widget as it is; a check box is
// ticked exactly when its value is "True".
void restore_widget_fields(form::Form& form, std::string_view label,
                           const std::filesystem::path& file, const WidgetFields& fields);

}  // namespace settings
