#pragma once

#include <optional>
#include <string>
#include <vector>

#include "form/widget.h"

namespace form {

// A table widget: a grid of optional text items with horizontal header labels. Rows and
// columns added by setRowCount/setColumnCount start without items.
class TableWidget : public Widget {
 public:
  using Item = std::optional<std::string>;
  using Widget::Widget;

  int rowCount() const;
  int columnCount() const;
  void setRowCount(int rows);
  void setColumnCount(int cols);
  // The item at (row, col); nothing when there is none or the cell lies outside the table.
  Item item(int row, int col) const;
  // Outside the table: ignored, as Qt does.
  void setItem(int row, int col, const std::string& text);
  std::vector<std::string> horizontalHeaderLabels() const;
  // Also widens the table to the number of labels.
  void setHorizontalHeaderLabels(const std::vector<std::string>& labels);
  // Removes every item, headers kept.
  void clearContents();
  std::string describe() const override;

 private:
  void resize(int rows, int cols);

  int rows_ = 0;
  int cols_ = 0;
  std::vector<std::vector<Item>> cells_;
  std::vector<std::string> headers_;
};

}  // namespace form
