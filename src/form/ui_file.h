#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "form/ui.h"

namespace form {

// my.ui cannot be read, or lacks a widget of the kind the program uses.
class UiFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Which Qt classes can stand for each kind of widget model.
bool widget_class_fits(const Widget& model, const std::string& qt_class);

// Reads the Qt Designer form file and gives every widget model the start state the file holds
// (texts, check states, table rows and column titles, combo items, the window size). Throws
// UiFileError when the file is missing or unreadable, or when a model has no widget of its
// name and kind.
void load_ui_file(const std::filesystem::path& path, Ui& ui);
// The same for the file's text; `name` names it in the error.
void load_ui_text(std::string_view text, const std::string& name, Ui& ui);

}  // namespace form
