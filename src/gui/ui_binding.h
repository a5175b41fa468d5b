#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "form/ui.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QWidget;

namespace gui {

// Keeps the window loaded from my.ui and the widget models of form::Ui in step, both ways.
//
// Model to widget: every change of a model, made on any thread, queues one copy of the model's
// whole state into its widget on the GUI thread; further changes before that copy runs are
// folded into it. Widget to model: only a user's actions (typing, choosing a combo entry,
// clicking, editing a table cell) reach the model, which then emits its signal on the GUI
// thread, so the handlers connected to it run there. Copies into widgets run under signal
// blockers and never reach a model.
class UiBinding : public QObject {
 public:
  // Finds the widget of every model under `window` by object name and kind and shows each
  // model's state at once. Throws form::UiFileError naming every model without a widget of its
  // kind. Both `ui` and `window` must outlive the binding.
  UiBinding(form::Ui& ui, QWidget& window);
  // Copies still queued are dropped, and model changes made afterwards (a worker finishing its
  // pass) are ignored.
  ~UiBinding() override;

 private:
  struct Link;

  void bind(form::LineEdit& model, QLineEdit& view);
  void bind(form::PushButton& model, QPushButton& view);
  void bind(form::CheckBox& model, QCheckBox& view);
  void bind(form::ComboBox& model, QComboBox& view);
  void bind(form::TableWidget& model, QTableWidget& view);
  void bind(form::TextLog& model, QTextEdit& view);
  void bind(form::WindowGeometry& model, QWidget& window);

  // Shows the model now and after each of its changes.
  void follow(form::Widget& model, std::function<void()> copy);
  // Runs a user's action on the model; an error escaping the handlers behind it is logged.
  void user_action(const form::Widget& model, const std::function<void()>& action);

  form::Ui& ui_;
  std::shared_ptr<Link> link_;
};

}  // namespace gui
