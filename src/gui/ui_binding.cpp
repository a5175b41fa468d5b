#include "gui/ui_binding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <atomic>
#include <mutex>
#include <type_traits>

#include "form/ui_file.h"
#include "gui/right_edge_follower.h"
#include "gui/widget_mirror.h"

namespace gui {

// What the models' change slots share with the binding: where to queue copies, or nothing once
// the binding is gone. The slots outlive the binding, since a model never drops a slot.
struct UiBinding::Link {
  std::mutex mutex;
  QObject* context = nullptr;
};

namespace {

// Calls f(model, kind) with the model as its own kind and, as a type tag, the widget class that
// stands for that kind; false for a kind no widget class stands for.
template <typename F>
bool with_kind(form::Widget& model, F&& f) {
  if (auto* edit = dynamic_cast<form::LineEdit*>(&model)) {
    return f(*edit, std::type_identity<QLineEdit>{});
  }
  if (auto* button = dynamic_cast<form::PushButton*>(&model)) {
    return f(*button, std::type_identity<QPushButton>{});
  }
  if (auto* check = dynamic_cast<form::CheckBox*>(&model)) {
    return f(*check, std::type_identity<QCheckBox>{});
  }
  if (auto* combo = dynamic_cast<form::ComboBox*>(&model)) {
    return f(*combo, std::type_identity<QComboBox>{});
  }
  if (auto* table = dynamic_cast<form::TableWidget*>(&model)) {
    return f(*table, std::type_identity<QTableWidget>{});
  }
  if (auto* log = dynamic_cast<form::TextLog*>(&model)) {
    return f(*log, std::type_identity<QTextEdit>{});
  }
  return false;
}

template <typename View>
View* find_view(QWidget& window, const form::Widget& model) {
  return window.findChild<View*>(QString::fromStdString(model.objectName()));
}

}  // namespace

UiBinding::UiBinding(form::Ui& ui, QWidget& window) : ui_(ui), link_(std::make_shared<Link>()) {
  std::string missing;
  ui.forEach([&](form::Widget& model) {
    const bool found = with_kind(model, [&](auto&, auto kind) {
      return find_view<typename decltype(kind)::type>(window, model) != nullptr;
    });
    if (!found) missing += " " + model.objectName();
  });
  if (!missing.empty()) {
    throw form::UiFileError("the window lacks widgets of the right kind:" + missing);
  }
  link_->context = this;
  ui.forEach([&](form::Widget& model) {
    with_kind(model, [&](auto& typed, auto kind) {
      bind(typed, *find_view<typename decltype(kind)::type>(window, model));
      return true;
    });
  });
  bind(ui.window, window);
}

UiBinding::~UiBinding() {
  std::lock_guard lock(link_->mutex);
  link_->context = nullptr;
}

void UiBinding::follow(form::Widget& model, std::function<void()> copy) {
  auto queued = std::make_shared<std::atomic<bool>>(false);
  model.changed.connect([link = link_, queued, copy] {
    if (queued->exchange(true)) return;
    std::lock_guard lock(link->mutex);
    if (!link->context) return;
    QMetaObject::invokeMethod(
        link->context,
        [queued, copy] {
          queued->store(false);
          copy();
        },
        Qt::QueuedConnection);
  });
  copy();
}

// Whatever the handlers behind a user's action throw ends that action with one log line instead
// of unwinding through Qt's event loop.
void UiBinding::user_action(const form::Widget& model, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    ui_.messbox.append(model.objectName() + "," + error.what());
  } catch (...) {
    ui_.messbox.append(model.objectName() + ",unknown error");
  }
}

void UiBinding::bind(form::LineEdit& model, QLineEdit& view) {
  follow(model, [&model, view = QPointer<QLineEdit>(&view)] {
    if (view) mirror(model, *view);
  });
  connect(&view, &QLineEdit::textEdited, this, [this, &model](const QString& text) {
    user_action(model, [&] { model.setText(text.toStdString()); });
  });
}

void UiBinding::bind(form::PushButton& model, QPushButton& view) {
  follow(model, [&model, view = QPointer<QPushButton>(&view)] {
    if (view) mirror(model, *view);
  });
  connect(&view, &QPushButton::clicked, this,
          [this, &model] { user_action(model, [&] { model.click(); }); });
}

void UiBinding::bind(form::CheckBox& model, QCheckBox& view) {
  follow(model, [&model, view = QPointer<QCheckBox>(&view)] {
    if (view) mirror(model, *view);
  });
  // The box has toggled already: the click ends in the state the user sees.
  connect(&view, &QCheckBox::clicked, this,
          [this, &model](bool checked) { user_action(model, [&] { model.clickTo(checked); }); });
}

void UiBinding::bind(form::ComboBox& model, QComboBox& view) {
  follow(model, [&model, view = QPointer<QComboBox>(&view)] {
    if (view) mirror(model, *view);
  });
  connect(&view, QOverload<int>::of(&QComboBox::activated), this,
          [this, &model](int index) { user_action(model, [&] { model.setCurrentIndex(index); }); });
}

void UiBinding::bind(form::TableWidget& model, QTableWidget& view) {
  follow(model, [&model, view = QPointer<QTableWidget>(&view)] {
    if (view) mirror(model, *view);
  });
  connect(&view, &QTableWidget::itemChanged, this, [this, &model](QTableWidgetItem* item) {
    user_action(model,
                [&] { model.setItem(item->row(), item->column(), item->text().toStdString()); });
  });
}

void UiBinding::bind(form::TextLog& model, QTextEdit& view) {
  follow(model, [&model, view = QPointer<QTextEdit>(&view), log = std::make_shared<LogMirror>()] {
    if (view) (*log)(model, *view);
  });
  new RightEdgeFollower(view);  // owned by the view
}

void UiBinding::bind(form::WindowGeometry& model, QWidget& window) {
  follow(model, [&model, window = QPointer<QWidget>(&window),
                 geometry = std::make_shared<WindowMirror>()] {
    if (window) (*geometry)(model, *window);
  });
}

}  // namespace gui
