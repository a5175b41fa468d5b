#pragma once

#include <QWidget>
#include <filesystem>
#include <memory>

namespace gui {

// Builds the window that the Qt Designer form file describes, as a top-level widget. Throws
// form::UiFileError when the file cannot be opened or Qt cannot build a window from it.
std::unique_ptr<QWidget> load_window(const std::filesystem::path& ui_file);

}  // namespace gui
