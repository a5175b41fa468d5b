// The order book of the shipped point tables: every market's table of every resolution puts
// the buy-1 level where the max-buy reading clicks for the best bid, and all ten levels inside
// the order-book panel of its size table.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "account/refresh_points.h"
#include "base/table.h"
#include "base/utf8_path.h"
#include "platform/sim/vizezaz_layout.h"
#include "support/program_folder.h"

namespace sim_testing {
namespace {

using platform::sim::VizezazLayout;

struct Shipped {
  const char* market;
  const char* resolution;
};

void PrintTo(const Shipped& shipped, std::ostream* out) {
  *out << shipped.market << " " << shipped.resolution;
}

class ShippedPointTables : public ::testing::TestWithParam<Shipped> {};

TEST_P(ShippedPointTables, TheBestBidClickLandsOnBuyOneAndEveryLevelInsideThePanel) {
  const auto folder = testing_support::source_dir() / "data" / base::utf8_path(GetParam().market);
  const std::string file = std::string(GetParam().resolution) + ".csv";
  const auto sizes = base::read_file(folder / "size" / base::utf8_path(file));
  const auto points = base::read_file(folder / "point" / base::utf8_path(file));
  ASSERT_TRUE(sizes && points);
  const auto layout = VizezazLayout::from_tables(base::from_csv(*sizes), base::from_csv(*points));
  ASSERT_TRUE(layout.has_value());
  const auto& book = layout->book;
  EXPECT_EQ(book.level_at(account::kBestBidPoint[1]), -1);
  for (int k = 1; k <= 5; ++k) {
    const int sell_y = book.sell1_y - (k - 1) * book.spacing;
    const int buy_y = book.buy1_y + (k - 1) * book.spacing;
    EXPECT_EQ(book.level_at(sell_y), k);
    EXPECT_EQ(book.level_at(buy_y), -k);
    EXPECT_GE(sell_y, 0);
    EXPECT_LT(buy_y, layout->order_book.height);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryMarketAndResolution, ShippedPointTables,
    ::testing::Values(Shipped{"A股", "3440_1440"}, Shipped{"A股", "2560_1440"},
                      Shipped{"A股", "1920_1080"}, Shipped{"港股", "3440_1440"},
                      Shipped{"港股", "2560_1440"}, Shipped{"港股", "1920_1080"},
                      Shipped{"美股", "3440_1440"}, Shipped{"美股", "2560_1440"},
                      Shipped{"美股", "1920_1080"}));

}  // namespace
}  // namespace sim_testing
