/*
 * Turns tables into CSV text and back, and reads and writes whole files. from_csv builds on
 * csv_records, which walks the text once as a small state machine and knows nothing of headers or
 * missing cells. Writing goes through a numbered temporary file that is renamed over the target;
 * remove_atomic_leftovers recognises those files by the same mark and digit count, so the naming
 * must change in both places together.
 */
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <system_error>
#include <vector>

#include "base/table.h"

namespace base {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string field_text(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (const char c : text) {
    // A quote inside a quoted field is doubled, which csv_records undoes.
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string to_csv(const Table& table, const CsvOptions& options) {
  std::string out = options.bom ? std::string(kBom) : std::string();
  const auto record = [&](const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + field_text(fields[i]);
    out += options.line_end;
  };
  record(table.columns());
  for (std::size_t r = 0; r < table.rows(); ++r) {
    std::vector<std::string> fields;
    for (const auto& cell : table.row(r)) fields.push_back(cell.value_or(options.missing));
    record(fields);
  }
  return out;
}

std::vector<std::vector<std::string>> csv_records(std::string_view text) {
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  // Tells a blank line, which gives no record, from a line holding only "" or a comma, which does.
  bool any = false;  // something seen in the current record
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // The doubled quote must be tested before the single one, or "a""b" would end its quoting
      // after the a.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
      any = true;
    } else if (c == ',') {
      fields.push_back(std::move(field));
      // A moved-from string has no promised content, so it is cleared before reuse.
      field.clear();
      any = true;
    } else if (c == '\n' || c == '\r') {
      // CR LF is taken as one line end; a lone CR ends a record too.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      if (any || !field.empty()) {
        fields.push_back(std::move(field));
        records.push_back(std::move(fields));
      }
      fields.clear();
      field.clear();
      any = false;
    } else {
      field += c;
      any = true;
    }
  }
  // The last record may lack a line end; an unclosed quote also ends here, with all text after it
  // in one field.
  if (any || !field.empty()) {
    fields.push_back(std::move(field));
    records.push_back(std::move(fields));
  }
  return records;
}

Table from_csv(std::string_view text) {
  auto records = csv_records(text);
  if (records.empty()) return {};
  Table table(records.front());
  for (std::size_t r = 1; r < records.size(); ++r) {
    Table::Row row;
    for (auto& field : records[r]) {
      // Quoting is already gone at this point, so a quoted "NULL" becomes a missing cell as well.
      if (field.empty() || field == "NULL") {
        row.emplace_back(std::nullopt);
      } else {
        row.emplace_back(std::move(field));
      }
    }
    table.add_row(std::move(row));
  }
  return table;
}

FileRead read_file_within(const std::filesystem::path& path, std::uintmax_t limit) {
  // Opening a FIFO blocks until a writer comes, and a device like /dev/zero never ends.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  // Read in chunks and counted as read: a size asked before could have grown since.
  std::string bytes;
  std::vector<char> chunk(64 * 1024);
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    // The last, short read sets the fail state but still delivers bytes, so gcount is appended
    // before the loop tests the stream.
    bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > limit) return {std::nullopt, true};
  }
  // Reaching the end sets only eof and fail; bad means a real read error, and the partial bytes
  // are dropped.
  if (in.bad()) return {};
  return {std::move(bytes), false};
}

std::optional<std::string> read_file(const std::filesystem::path& path) {
  return read_file_within(path, std::numeric_limits<std::uintmax_t>::max()).bytes;
}

namespace {

constexpr std::string_view kTemporaryMark = ".tmp";
// Numbers run up to 999999999, hence the limit of nine digits in is_atomic_temporary.
constexpr unsigned long long kTemporaryNumbers = 1000000000;

bool is_atomic_temporary(const std::filesystem::path& path) {
  const std::u8string file_name = path.filename().u8string();
  const std::string name(file_name.begin(), file_name.end());
  const auto mark = name.rfind(kTemporaryMark);
  // A mark at position 0 has no target name before it, so such a file is not taken for a leftover.
  if (mark == std::string::npos || mark == 0) return false;
  const std::string_view digits = std::string_view(name).substr(mark + kTemporaryMark.size());
  return !digits.empty() && digits.size() <= 9 &&
         digits.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes) {
  thread_local std::mt19937_64 rng{std::random_device{}()};
  std::filesystem::path tmp = path;
  // Appending to the full path keeps the temporary in the target's folder, so the rename stays
  // within one file system.
  tmp += std::string(kTemporaryMark) + std::to_string(rng() % kTemporaryNumbers);
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings a write error, such as a full disk, to light before the check; the enclosing
    // block then closes the stream ahead of the rename, as Windows may refuse to rename an open
    // file.
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(tmp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(tmp, ignored);
    return false;
  }
  return true;
}

// Run this only while no write is under way below the folder: a live temporary matches too, and
// its rename could then fail.
void remove_atomic_leftovers(const std::filesystem::path& folder) {
  std::error_code ec;
  // Paths are collected first because deleting entries during the walk leaves it unspecified what
  // the iterator still sees.
  std::vector<std::filesystem::path> leftovers;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // A separate code, so one entry whose type cannot be read is skipped without ending the loop.
    std::error_code type_ec;
    if (it->is_regular_file(type_ec) && is_atomic_temporary(it->path())) {
      leftovers.push_back(it->path());
    }
  }
  for (const auto& path : leftovers) std::filesystem::remove(path, ec);
}

}  // namespace base
