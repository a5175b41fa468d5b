/*
 * Keeps each stored row exactly as wide as the column list: add_row fits the row on entry and set
 * only replaces existing cells. Lookups by name turn into positions and share the same bounds
 * checks.
 */
#include "base/table.h"

#include <algorithm>

#include "base/errors.h"

namespace base {

Table::Table(std::vector<std::string> columns) : columns_(std::move(columns)) {}

std::optional<std::size_t> Table::column_index(const std::string& name) const {
  // With duplicate column names the first one wins.
  const auto it = std::find(columns_.begin(), columns_.end(), name);
  if (it == columns_.end()) return std::nullopt;
  return static_cast<std::size_t>(it - columns_.begin());
}

void Table::add_row(Row row) {
  row.resize(columns_.size());
  rows_.push_back(std::move(row));
}

// The reference points into rows_, so a later add_row may leave it dangling.
const Table::Row& Table::row(std::size_t r) const {
  if (r >= rows_.size()) throw IndexError("row " + std::to_string(r) + " out of range");
  return rows_[r];
}

const Table::Cell& Table::at(std::size_t r, std::size_t c) const {
  const Row& cells = row(r);
  if (c >= cells.size()) throw IndexError("column " + std::to_string(c) + " out of range");
  return cells[c];
}

const Table::Cell& Table::at(std::size_t r, const std::string& column) const {
  const auto c = column_index(column);
  if (!c) throw IndexError("no column " + column);
  return at(r, *c);
}

void Table::set(std::size_t r, std::size_t c, Cell value) {
  // Both bounds are checked before the write, so a refused call changes nothing.
  if (r >= rows_.size() || c >= columns_.size()) throw IndexError("cell out of range");
  rows_[r][c] = std::move(value);
}

}  // namespace base
