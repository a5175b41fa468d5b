#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace base {

// A table with named columns and rows numbered from 0 in file order. A cell is a text or
// missing (an empty CSV field or "NULL"). An empty table (no columns) means "no table loaded".
class Table {
 public:
  using Cell = std::optional<std::string>;
  using Row = std::vector<Cell>;

  Table() = default;
  explicit Table(std::vector<std::string> columns);

  bool empty() const { return columns_.empty(); }
  std::size_t rows() const { return rows_.size(); }
  std::size_t cols() const { return columns_.size(); }
  const std::vector<std::string>& columns() const { return columns_; }
  std::optional<std::size_t> column_index(const std::string& name) const;

  // Appends a row; it is padded with missing cells or cut to the column count.
  void add_row(Row row);
  const Row& row(std::size_t r) const;
  // The cell at (row, column) by position; IndexError beyond the table.
  const Cell& at(std::size_t r, std::size_t c) const;
  const Cell& at(std::size_t r, const std::string& column) const;
  void set(std::size_t r, std::size_t c, Cell value);

  bool operator==(const Table&) const = default;

 private:
  std::vector<std::string> columns_;
  std::vector<Row> rows_;
};

struct CsvOptions {
  bool bom = true;                // write a UTF-8 byte-order mark
  std::string line_end = "\r\n";  // after every record, the last included
  std::string missing = "NULL";   // how a missing cell is written
};

// CSV text of the table: header, then one record per row; fields are quoted only where they
// hold a comma, a quote or a line break.
std::string to_csv(const Table& table, const CsvOptions& options = {});

// Reads CSV text (a leading BOM skipped, CR LF or LF line ends, quoted fields). The first
// record is the header; empty fields and "NULL" become missing cells.
Table from_csv(std::string_view text);

// The records of CSV text as plain field lists, for readers that handle headers themselves.
std::vector<std::vector<std::string>> csv_records(std::string_view text);

// Whole-file helpers; every file the program reads is read by read_file_within. It gives
// nothing when the path is no regular file (a folder, a FIFO, a device) or cannot be read, and
// nothing with `too_large` set when the file holds more than `limit` bytes: such a file is
// refused whole, and no more than the limit and one byte of it is ever read.
struct FileRead {
  std::optional<std::string> bytes;
  bool too_large = false;
};
FileRead read_file_within(const std::filesystem::path& path, std::uintmax_t limit);
// The same without a limit, for files the program ships or writes itself.
std::optional<std::string> read_file(const std::filesystem::path& path);
// Writes to a temporary file in the same folder and renames it into place, so a crash never
// leaves a half-written file. False when it could not be written.
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes);
// Removes the temporary files of write_file_atomic's naming ("<name>.tmp<digits>") anywhere
// below `folder`: a process killed during a write leaves one behind, and nothing else would
// ever remove it.
void remove_atomic_leftovers(const std::filesystem::path& folder);

}  // namespace base
