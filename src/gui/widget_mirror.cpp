/*
 * Brings Qt widgets into line with their models by comparing first and writing only the
 * differences. The free mirror functions compare with what the widget itself holds, so they need
 * no memory between calls. LogMirror and WindowMirror compare with what they last applied, so one
 * instance must keep serving the same widget, as UiBinding arranges by holding each in a shared
 * pointer inside its copy callback. For the widgets inside the window the content goes in first
 * and the enabled state last; the window's own geometry is fitted to the screen's free area before
 * it is set.
 */
#include "gui/widget_mirror.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>

namespace gui {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

void mirror_enabled(const form::Widget& model, QWidget& view) {
  const bool enabled = model.isEnabled();
  if (view.isEnabled() != enabled) view.setEnabled(enabled);
}

QStringList qt_list(const std::vector<std::string>& texts) {
  QStringList list;
  for (const auto& text : texts) list << qt(text);
  return list;
}

// The lines from `first` on as plain text; after earlier lines it begins on a line of its own.
QString joined(const std::vector<std::string>& lines, std::size_t first) {
  QString text;
  for (std::size_t i = first; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += qt(lines[i]);
  }
  return text;
}

// Gives the cell the model's item, or none; true when the cell changed.
bool mirror_cell(const form::TableWidget::Item& item, QTableWidget& view, int row, int col) {
  QTableWidgetItem* shown = view.item(row, col);
  if (!item) {
    if (!shown) return false;
    // takeItem hands ownership to the caller, so the item has to be deleted here.
    delete view.takeItem(row, col);
    return true;
  }
  const QString text = qt(*item);
  if (shown && shown->text() == text) return false;
  if (shown) {
    shown->setText(text);
  } else {
    view.setItem(row, col, new QTableWidgetItem(text));
  }
  return true;
}

// A column without a label keeps Qt's own numbering.
bool mirror_header(const std::string& label, QTableWidget& view, int col) {
  QTableWidgetItem* shown = view.horizontalHeaderItem(col);
  const QString text = qt(label);
  // A missing header item counts as equal to an empty label; an existing one is compared by its
  // text.
  if (shown ? shown->text() == text : text.isEmpty()) return false;
  view.setHorizontalHeaderItem(col, new QTableWidgetItem(text));
  return true;
}

}  // namespace

void mirror(const form::LineEdit& model, QLineEdit& view) {
  const QSignalBlocker block(view);
  const QString text = qt(model.text());
  if (view.text() != text) {
    view.setText(text);
    // A text too long for the field shows its start, where a sign stands, and loses its end.
    if (!view.hasFocus()) view.setCursorPosition(0);
  }
  mirror_enabled(model, view);
}

void mirror(const form::PushButton& model, QPushButton& view) {
  const QSignalBlocker block(view);
  const QString text = qt(model.text());
  if (view.text() != text) view.setText(text);
  mirror_enabled(model, view);
}

void mirror(const form::CheckBox& model, QCheckBox& view) {
  const QSignalBlocker block(view);
  const bool checked = model.isChecked();
  if (view.isChecked() != checked) view.setChecked(checked);
  mirror_enabled(model, view);
}

void mirror(const form::ComboBox& model, QComboBox& view) {
  const QSignalBlocker block(view);
  const QStringList items = qt_list(model.items());
  QStringList shown;
  for (int i = 0; i < view.count(); ++i) shown << view.itemText(i);
  if (shown != items) {
    view.clear();
    view.addItems(items);
  }
  // Refilling the box can change its current entry, so the index is applied after the items; -1
  // leaves none selected.
  const int index = model.currentIndex();
  if (view.currentIndex() != index) view.setCurrentIndex(index);
  mirror_enabled(model, view);
}

void mirror(const form::TableWidget& model, QTableWidget& view) {
  const QSignalBlocker block(view);
  bool changed = false;
  const int rows = model.rowCount();
  const int cols = model.columnCount();
  // The size is set before the cells, because QTableWidget takes items only inside its current
  // rows and columns.
  if (view.rowCount() != rows) {
    view.setRowCount(rows);
    changed = true;
  }
  if (view.columnCount() != cols) {
    view.setColumnCount(cols);
    changed = true;
  }
  const auto labels = model.horizontalHeaderLabels();
  for (int c = 0; c < cols && c < static_cast<int>(labels.size()); ++c) {
    changed |= mirror_header(labels[static_cast<std::size_t>(c)], view, c);
  }
  for (int r = 0; r < rows; ++r) {
    // `|=` still calls mirror_cell once `changed` is true; a short-circuiting `||` would skip the
    // remaining cells.
    for (int c = 0; c < cols; ++c) changed |= mirror_cell(model.item(r, c), view, r, c);
  }
  // Resizing only after a change keeps column widths the user has dragged.
  if (changed) view.resizeColumnsToContents();
  mirror_enabled(model, view);
}

void LogMirror::operator()(const form::TextLog& model, QTextEdit& view) {
  const QSignalBlocker block(view);
  std::vector<std::string> lines = model.lines();
  QScrollBar* bar = view.verticalScrollBar();
  // Read before the text changes, since new lines raise the maximum and the old position would no
  // longer look like the end.
  const bool at_end = bar->value() == bar->maximum();
  // Shown {a, b} and lines {a, b, c} append only c; lines {b, c} fail the prefix test and set the
  // whole text. The size test must come first, as std::equal reads shown_.size() elements of
  // `lines`. Until the first copy synced_ is false, so text already in the view is replaced even
  // by an empty log.
  const bool grown = synced_ && lines.size() >= shown_.size() &&
                     std::equal(shown_.begin(), shown_.end(), lines.begin());
  if (!grown) {
    view.setPlainText(joined(lines, 0));
  } else if (lines.size() > shown_.size()) {
    QTextCursor end(view.document());
    end.movePosition(QTextCursor::End);
    end.insertText(joined(lines, shown_.size()));
  }
  shown_ = std::move(lines);
  synced_ = true;
  if (at_end) bar->setValue(bar->maximum());
  mirror_enabled(model, view);
}

void WindowMirror::operator()(const form::WindowGeometry& model, QWidget& window) {
  const auto rect = model.rect();
  // A rectangle without area is neither applied nor remembered.
  if (rect.width <= 0 || rect.height <= 0) return;
  const bool moved = !applied_ || applied_->x != rect.x || applied_->y != rect.y;
  if (moved) {
    place(window, rect);
  } else if (applied_->width != rect.width || applied_->height != rect.height) {
    // A window grown past the screen's edge where the user left it comes back inside.
    const QRect now = window.geometry();
    // With (100, 100, 800, 600) applied and the window dragged to (300, 200), a model change to
    // width 900 asks for (300, 200, 900, 600).
    place(window, {now.x(), now.y(), rect.width, rect.height});
  }
  // Keeps the model's rectangle, not the fitted one, so a window shifted to fit its screen does
  // not count as moved next time.
  applied_ = rect;
}

void WindowMirror::place(QWidget& window, const form::WindowGeometry::Rect& wanted) {
  form::WindowGeometry::Rect available{};
  if (const QScreen* screen =
          window.screen() ? window.screen() : QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    available = {area.x(), area.y(), area.width(), area.height()};
  }
  const auto placed = form::fit_inside(wanted, available);
  window.setGeometry(placed.x, placed.y, placed.width, placed.height);
}

}  // namespace gui
