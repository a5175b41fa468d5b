#pragma once

#include "form/form.h"
#include "platform/quote_feed.h"

namespace quotes {

// The rows of the tick table that anything reads: the one-minute speed compares the last price
// with the average price of the first of the newest 30 rows. Older rows are dropped.
constexpr std::size_t kTickRowsKept = 30;

// Appends one web quote with its average price (column "agv") to the form's tick table and
// returns the reference average: the "agv" of the first of the newest 30 rows. The columns are
// "agv", "name", "open", "close", "now", "high", "low", "buy", "sell", "turnover", "volume",
// "bid1", "ask1", "date", "time"; an empty table takes them with its first row. The append
// happens under the table's lock, so emptying the table from another thread is never undone
// by an append that was built from the old table.
double append_tick_row(form::Form& form, const platform::QuoteRecord& record, double agv);

}  // namespace quotes
