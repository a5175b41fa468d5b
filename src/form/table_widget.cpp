/*
 * Keeps the cell grid, the header list and the two counts in step under one lock. Every change of
 * size goes through resize, and the setters emit changed only after their inner block has released
 * the lock, so a connected slot can read the table again.
 */
#include "form/table_widget.h"

#include <algorithm>

namespace form {

int TableWidget::rowCount() const {
  std::lock_guard lock(mutex_);
  return rows_;
}

int TableWidget::columnCount() const {
  std::lock_guard lock(mutex_);
  return cols_;
}

// Takes no lock itself, so the caller must hold it. Negative counts become 0. Shrinking drops the
// cells and headers cut off, and growing back gives empty ones.
void TableWidget::resize(int rows, int cols) {
  rows_ = std::max(rows, 0);
  cols_ = std::max(cols, 0);
  cells_.resize(static_cast<std::size_t>(rows_));
  for (auto& row : cells_) row.resize(static_cast<std::size_t>(cols_));
  headers_.resize(static_cast<std::size_t>(cols_));
}

void TableWidget::setRowCount(int rows) {
  {
    std::lock_guard lock(mutex_);
    resize(rows, cols_);
  }
  changed.emit();
}

void TableWidget::setColumnCount(int cols) {
  {
    std::lock_guard lock(mutex_);
    resize(rows_, cols);
  }
  changed.emit();
}

TableWidget::Item TableWidget::item(int row, int col) const {
  std::lock_guard lock(mutex_);
  if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return std::nullopt;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void TableWidget::setItem(int row, int col, const std::string& text) {
  {
    std::lock_guard lock(mutex_);
    if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return;
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
  }
  changed.emit();
}

std::vector<std::string> TableWidget::horizontalHeaderLabels() const {
  std::lock_guard lock(mutex_);
  return headers_;
}

void TableWidget::setHorizontalHeaderLabels(const std::vector<std::string>& labels) {
  {
    std::lock_guard lock(mutex_);
    // Widening first makes headers_ at least as long as labels, which the copy below needs. Three
    // labels on a table of five columns replace the first three headers and leave the other two.
    resize(rows_, std::max(cols_, static_cast<int>(labels.size())));
    std::copy(labels.begin(), labels.end(), headers_.begin());
  }
  changed.emit();
}

void TableWidget::clearContents() {
  {
    std::lock_guard lock(mutex_);
    for (auto& row : cells_) std::fill(row.begin(), row.end(), std::nullopt);
  }
  changed.emit();
}

std::string TableWidget::describe() const {
  std::lock_guard lock(mutex_);
  std::string out;
  for (int c = 0; c < cols_; ++c) out += (c ? "," : "") + headers_[static_cast<std::size_t>(c)];
  for (const auto& row : cells_) {
    out += "\n";
    // A cell without an item reads the same here as one holding an empty text.
    for (std::size_t c = 0; c < row.size(); ++c) out += (c ? "," : "") + row[c].value_or("");
  }
  return out;
}

}  // namespace form
