#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <optional>
#include <string>
#include <vector>

#include "form/ui.h"

// Copying a widget model's whole state into its Qt widget, on the GUI thread. Each copy touches
// only what differs, so a widget the user is working in keeps its cursor and selection, and runs
// under a signal blocker, so the copy never reads as a user's action.
namespace gui {

void mirror(const form::LineEdit& model, QLineEdit& view);
void mirror(const form::PushButton& model, QPushButton& view);
void mirror(const form::CheckBox& model, QCheckBox& view);
void mirror(const form::ComboBox& model, QComboBox& view);
void mirror(const form::TableWidget& model, QTableWidget& view);

// The log view remembers what it shows, so new lines are appended instead of the whole text
// being set again; a view scrolled to its end stays at the end.
class LogMirror {
 public:
  void operator()(const form::TextLog& model, QTextEdit& view);

 private:
  std::vector<std::string> shown_;
  bool synced_ = false;
};

// The window follows the model's position and client size, moved just inside the free area of
// its screen where it would stand partly outside. It remembers what it applied, so a model
// change of the size alone leaves a window the user has moved where it is.
class WindowMirror {
 public:
  void operator()(const form::WindowGeometry& model, QWidget& window);

 private:
  static void place(QWidget& window, const form::WindowGeometry::Rect& wanted);

  std::optional<form::WindowGeometry::Rect> applied_;
};

}  // namespace gui
