#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/quote_feed.h"

namespace httplib {
class Client;
}

namespace platform {

// The public A-share quote service's symbol for a bare code: the exchange prefix ("sh" for codes
// beginning 5, 6 or 9 and the convertible bonds 110, 111, 113 and 118, "sz" for the other codes
// beginning 0 to 3, "bj" for 4, 8 and 920) and the code. A code of other first characters is
// asked as it stands. Nothing for a code that holds anything but ASCII letters and digits: it
// cannot be part of a request.
std::optional<std::string> service_symbol(std::string_view code);

// Reads the service's answer (GBK text, one `var hq_str_<symbol>="f0,f1,...";` line per symbol,
// fields by position) for one symbol. An empty quoted text means the service does not know the
// code; an empty, cut-off or garbled answer is a failed query.
QuoteAnswer parse_quote_answer(std::string_view body, std::string_view symbol);

// The quote feed over HTTP: one GET of "<base_url>/list=<symbol>" with the Referer header the
// service asks for, answered within the time limit or failed. Plain HTTP. The feed keeps one
// connection open for the price loop; a query made while it is busy goes over a connection of
// its own.
class HttpQuoteFeed : public QuoteFeed {
 public:
  // base_url like "http://127.0.0.1:8080" (no path); referer sent with every request.
  HttpQuoteFeed(std::string base_url, std::string referer, double time_limit_seconds = 3.0);
  ~HttpQuoteFeed() override;
  HttpQuoteFeed(const HttpQuoteFeed&) = delete;
  HttpQuoteFeed& operator=(const HttpQuoteFeed&) = delete;

  QuoteAnswer query(const std::string& code) override;

 private:
  std::unique_ptr<httplib::Client> make_client() const;
  QuoteAnswer fetch(httplib::Client& client, const std::string& symbol) const;

  const std::string base_url_;
  const std::string referer_;
  const double time_limit_;
  std::mutex shared_mutex_;
  std::unique_ptr<httplib::Client> shared_;
};

}  // namespace platform
