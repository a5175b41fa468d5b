/*
 * Turns a size table and a point table into the client's layout, and converts between pixels and
 * rows or price levels. load reads the two CSV files and from_tables picks cells by fixed row and
 * column, giving up on the whole layout when one needed cell fails. Drawing goes from a row number
 * to a rectangle, while clicks go from a height back to a row or level.
 */
#include "platform/sim/vizezaz_layout.h"

#include <vector>

#include "base/text.h"
#include "base/utf8_path.h"
#include "base/whole_numbers.h"

namespace platform::sim {

Rect ListGeometry::code_cell_of(int row) const {
  const int dy = row * row_height;
  return {code_cell.x1, code_cell.y1 + dy, code_cell.x2, code_cell.y2 + dy};
}

// The offset is added edge by edge, so the cell may differ in size from the code cell. A code cell
// 10,60,60,80 with offset 100,0,130,0 gives 110,60,190,80.
Rect ListGeometry::figure_cell_of(int row) const {
  const Rect c = code_cell_of(row);
  return {c.x1 + offset.x1, c.y1 + offset.y1, c.x2 + offset.x2, c.y2 + offset.y2};
}

std::optional<int> ListGeometry::row_at(int y) const {
  // The first test prevents a division by zero. The second is needed because integer division
  // rounds towards zero and would put a click just above the list into row 0.
  if (row_height <= 0 || y < code_cell.y1) return std::nullopt;
  return (y - code_cell.y1) / row_height;
}

std::optional<int> OrderBookGeometry::level_at(int y) const {
  if (spacing <= 0) return std::nullopt;
  // Each band is exactly `spacing` high with its end excluded, so neighbours on one side leave no
  // gap even for odd values. With spacing 15 and sell1_y 100, level 1 covers 93 to 107 and level 2
  // covers 78 to 92. Where bands of both sides overlap, the lower level wins, then the sell side.
  const int half = spacing / 2;
  for (int k = 1; k <= 5; ++k) {
    const int sell_y = sell1_y - (k - 1) * spacing;
    if (y >= sell_y - half && y < sell_y + spacing - half) return k;
    const int buy_y = buy1_y + (k - 1) * spacing;
    if (y >= buy_y - half && y < buy_y + spacing - half) return -k;
  }
  return std::nullopt;
}

namespace {

// Demands exactly `count` numbers, which lets callers index the result unchecked: "120,24" passes
// for 2 and fails for 4.
std::optional<std::vector<int>> numbers(const base::Table& table, std::size_t row, std::size_t col,
                                        std::size_t count) {
  if (row >= table.rows() || col >= table.cols()) return std::nullopt;
  const auto& cell = table.at(row, col);
  if (!cell) return std::nullopt;
  std::vector<int> out;
  for (const std::string& piece : base::split(*cell, ",")) {
    const auto n = base::read_pixel_number(piece);
    if (!n) return std::nullopt;
    out.push_back(*n);
  }
  if (out.size() != count) return std::nullopt;
  return out;
}

std::optional<PixelSize> size_cell(const base::Table& sizes, std::size_t col) {
  const auto n = numbers(sizes, 0, col, 2);
  if (!n) return std::nullopt;
  return PixelSize{(*n)[0], (*n)[1]};
}

std::optional<ListGeometry> list_row(const base::Table& points, std::size_t row) {
  const auto cell = numbers(points, row, 1, 4);
  const auto offset = numbers(points, row, 2, 4);
  const auto height = numbers(points, row, 3, 1);
  if (!cell || !offset || !height) return std::nullopt;
  const auto rect = [](const std::vector<int>& v) { return Rect{v[0], v[1], v[2], v[3]}; };
  return ListGeometry{rect(*cell), rect(*offset), (*height)[0]};
}

}  // namespace

std::optional<VizezazLayout> VizezazLayout::from_tables(const base::Table& sizes,
                                                        const base::Table& points) {
  const auto trade = size_cell(sizes, 1);
  const auto code = size_cell(sizes, 2);
  const auto input = size_cell(sizes, 3);
  const auto book = size_cell(sizes, 4);
  const auto refresh = size_cell(sizes, 5);
  const auto balance = size_cell(sizes, 6);
  const auto holdings = list_row(points, 0);
  const auto fills = list_row(points, 1);
  const auto orders = list_row(points, 2);
  const auto levels = list_row(points, 3);
  if (!trade || !code || !input || !book || !refresh || !balance || !holdings || !fills ||
      !orders || !levels) {
    return std::nullopt;
  }
  // The fourth row has the shape of a list row but another meaning: y1 and y2 of its first cell
  // are the sell-1 and buy-1 heights. Its offset must be readable, though it is not used.
  const OrderBookGeometry book_geometry{levels->code_cell.y1, levels->code_cell.y2,
                                        levels->row_height};
  // Values are matched by position, and the six sizes share one type, so a changed member order
  // would still compile and mix them up.
  return VizezazLayout{*trade,   *code,     *input, *book,   *refresh,
                       *balance, *holdings, *fills, *orders, book_geometry};
}

std::optional<VizezazLayout> VizezazLayout::load(const std::filesystem::path& program_folder,
                                                 const std::string& resolution) {
  const std::filesystem::path market = program_folder / "data" / base::utf8_path("A股");
  const auto sizes = base::read_file(market / "size" / base::utf8_path(resolution + ".csv"));
  const auto points = base::read_file(market / "point" / base::utf8_path(resolution + ".csv"));
  if (!sizes || !points) return std::nullopt;
  return from_tables(base::from_csv(*sizes), base::from_csv(*points));
}

}  // namespace platform::sim
