#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/table.h"
#include "platform/screen_capture.h"

namespace platform::sim {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

// Where the cells of a client list lie, as a point table row gives them: the code cell of
// the first row, the offset from a row's code cell to another cell of the same row, and the
// row height; window coordinates of the list.
struct ListGeometry {
  Rect code_cell;
  Rect offset;
  int row_height = 0;

  Rect code_cell_of(int row) const;
  Rect figure_cell_of(int row) const;
  // The row whose band holds the height y; nothing above the first row.
  std::optional<int> row_at(int y) const;
};

// The order book's price levels: sell 1 to 5 upwards from the sell-1 point, buy 1 to 5
// downwards from the buy-1 point, `spacing` apart.
struct OrderBookGeometry {
  int sell1_y = 0;
  int buy1_y = 0;
  int spacing = 0;

  // The level a click at height y lands on: 1 to 5 on the sell side, -1 to -5 on the buy side.
  std::optional<int> level_at(int y) const;
};

// The look of the A-share client for one screen resolution: the pixel sizes by which its
// controls are recognised and the geometry of its lists, from the shipped size and point
// tables of the market "A股".
struct VizezazLayout {
  PixelSize trade_panel;
  PixelSize code_box;
  PixelSize input_box;  // the price and quantity boxes and the quantity labels
  PixelSize order_book;
  PixelSize refresh_button;
  PixelSize balance_label;
  ListGeometry holdings;
  ListGeometry fills;
  ListGeometry orders;
  OrderBookGeometry book;

  // Nothing when a cell the client needs is missing or unreadable.
  static std::optional<VizezazLayout> from_tables(const base::Table& sizes,
                                                  const base::Table& points);
  // From data/A股/size/<resolution>.csv and data/A股/point/<resolution>.csv below the folder.
  static std::optional<VizezazLayout> load(const std::filesystem::path& program_folder,
                                           const std::string& resolution);
};

}  // namespace platform::sim
