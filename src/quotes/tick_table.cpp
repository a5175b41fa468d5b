/*
 * Rebuilds the form's tick table with one new quote at its end and returns the average price held
 * by the row that is then first. Trimming, appending and reading the reference all happen inside
 * one update call, so they act on the same table.
 */
#include "quotes/tick_table.h"

#include <string>
#include <vector>

#include "base/number_parse.h"
#include "base/number_text.h"

namespace quotes {

namespace {

// The order must match the cells of tick_row, which carry no names of their own.
const std::vector<std::string>& tick_columns() {
  static const std::vector<std::string> columns{"agv",    "name", "open", "close", "now",
                                                "high",   "low",  "buy",  "sell",  "turnover",
                                                "volume", "bid1", "ask1", "date",  "time"};
  return columns;
}

base::Table::Row tick_row(const platform::QuoteRecord& r, double agv) {
  using base::num_text;
  return {num_text(agv),
          r.name,
          num_text(r.open),
          num_text(r.close),
          num_text(r.now),
          num_text(r.high),
          num_text(r.low),
          num_text(r.buy),
          num_text(r.sell),
          num_text(r.turnover),
          num_text(r.volume),
          num_text(r.bid1),
          num_text(r.ask1),
          r.date,
          r.time};
}

}  // namespace

double append_tick_row(form::Form& form, const platform::QuoteRecord& record, double agv) {
  return form.tick_df.update([&](base::Table& table) {
    // Leaves room for the new row: of 45 old rows the last 29 are kept, from index 16 on. A table
    // with other columns gives up all its rows.
    const std::size_t keep_old =
        table.columns() == tick_columns() ? std::min(table.rows(), kTickRowsKept - 1) : 0;
    base::Table kept(tick_columns());
    for (std::size_t r = table.rows() - keep_old; r < table.rows(); ++r) kept.add_row(table.row(r));
    kept.add_row(tick_row(record, agv));
    table = std::move(kept);
    // Row 0 exists because a row was just added; on the first append it is that row, so its own
    // average is the reference.
    const auto& reference = table.at(0, "agv");
    return reference ? base::read_float(*reference).value_or(0.0) : 0.0;
  });
}

}  // namespace quotes
