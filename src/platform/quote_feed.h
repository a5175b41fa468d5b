#pragma once

#include <optional>
#include <string>

namespace platform {

// One stock's real-time quote as the web quote service gives it. Note the service's naming:
// `turnover` counts the shares traded today and `volume` the money traded today.
struct QuoteRecord {
  std::string name;  // UTF-8
  double open = 0.0;
  double close = 0.0;  // previous close
  double now = 0.0;    // last price
  double high = 0.0;
  double low = 0.0;
  double buy = 0.0;   // best bid, as the service also gives it apart from the book
  double sell = 0.0;  // best ask, likewise
  double turnover = 0.0;
  double volume = 0.0;
  double bid1 = 0.0;
  double ask1 = 0.0;
  std::string date;  // "2024-01-02"
  std::string time;  // "10:15:30"

  bool operator==(const QuoteRecord&) const = default;
};

// The answer to one query: a failure (no connection, an error status, a time limit passed, an
// empty or unreadable answer), or the service's record of the code, which it may not know.
struct QuoteAnswer {
  // Why the query failed, in a few words for the log; "" when it did not.
  std::string failure;
  // The record of the code asked; nothing when the query failed or the service does not know
  // the code.
  std::optional<QuoteRecord> record;

  bool failed() const { return !failure.empty(); }
};

// Real-time quotes of A-shares from the web quote service: one round trip per query, no cache.
// Safe to call from several threads at once.
class QuoteFeed {
 public:
  virtual ~QuoteFeed() = default;
  // Asks the service for one bare stock code ("600000"); the feed adds what the service needs.
  virtual QuoteAnswer query(const std::string& /*code*/) { return {"no quote feed", std::nullopt}; }
};

}  // namespace platform
