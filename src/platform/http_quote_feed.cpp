#include "platform/http_quote_feed.h"

#include <httplib.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <utility>

#include "platform/gbk_text.h"

namespace platform {

namespace {

// Field positions in the service's record.
enum Field : std::size_t {
  kName = 0,
  kOpen = 1,
  kClose = 2,
  kNow = 3,
  kHigh = 4,
  kLow = 5,
  kBuy = 6,
  kSell = 7,
  kTurnover = 8,  // shares traded
  kVolume = 9,    // money traded
  kBid1 = 11,
  kAsk1 = 21,
  kDate = 30,
  kTime = 31,
  kFieldCount = 32,  // the service adds more after the time; these are the ones read
};

QuoteAnswer failed(std::string why) { return {std::move(why), std::nullopt}; }

bool is_alnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::optional<double> number(std::string_view text) {
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// The quoted text of the symbol's line: nothing when the answer has no line for it (`found`
// false) or the line is cut off before its closing quote (`found` true).
std::optional<std::string_view> quoted_text(std::string_view body, std::string_view symbol,
                                            bool& found) {
  static constexpr std::string_view kVar = "hq_str_";
  found = false;
  for (std::size_t at = body.find(kVar); at != std::string_view::npos;
       at = body.find(kVar, at + 1)) {
    std::string_view rest = body.substr(at + kVar.size());
    if (rest.substr(0, symbol.size()) != symbol) continue;
    rest.remove_prefix(symbol.size());
    if (rest.substr(0, 2) != "=\"") continue;
    found = true;
    rest.remove_prefix(2);
    const auto close = rest.find('"');
    if (close == std::string_view::npos) return std::nullopt;
    return rest.substr(0, close);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> service_symbol(std::string_view code) {
  if (code.empty()) return std::nullopt;
  for (const char c : code) {
    if (!is_alnum(c)) return std::nullopt;
  }
  // Codes whose first digit alone names the wrong exchange: the Shanghai convertible bonds
  // among the Shenzhen "1" codes, and the Beijing stocks numbered 920 among the Shanghai "9".
  for (const auto& [prefix, exchange] : {std::pair<std::string_view, const char*>{"110", "sh"},
                                         {"111", "sh"},
                                         {"113", "sh"},
                                         {"118", "sh"},
                                         {"920", "bj"}}) {
    if (code.substr(0, prefix.size()) == prefix) return exchange + std::string(code);
  }
  switch (code.front()) {
    case '5':
    case '6':
    case '9':
      return "sh" + std::string(code);
    case '0':
    case '1':
    case '2':
    case '3':
      return "sz" + std::string(code);
    case '4':
    case '8':
      return "bj" + std::string(code);
    default:
      return std::string(code);
  }
}

QuoteAnswer parse_quote_answer(std::string_view body, std::string_view symbol) {
  if (body.empty()) return failed("empty answer");
  bool found = false;
  const auto text = quoted_text(body, symbol, found);
  if (!text) {
    if (found) return failed("answer cut off");
    // An answer in the service's form that lists other codes only does not know this one;
    // anything else is no answer of the service at all.
    if (body.find("var hq_str_") == std::string_view::npos) return failed("unreadable answer");
    return {};
  }
  if (text->empty()) return {};

  std::array<std::string_view, kFieldCount> fields;
  std::size_t count = 0;
  for (std::string_view rest = *text; count < kFieldCount;) {
    const auto comma = rest.find(',');
    fields[count++] = rest.substr(0, comma);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (count < kFieldCount) return failed("answer cut off");

  QuoteRecord record;
  const std::pair<Field, double QuoteRecord::*> numbers[] = {
      {kOpen, &QuoteRecord::open},     {kClose, &QuoteRecord::close},
      {kNow, &QuoteRecord::now},       {kHigh, &QuoteRecord::high},
      {kLow, &QuoteRecord::low},       {kBuy, &QuoteRecord::buy},
      {kSell, &QuoteRecord::sell},     {kTurnover, &QuoteRecord::turnover},
      {kVolume, &QuoteRecord::volume}, {kBid1, &QuoteRecord::bid1},
      {kAsk1, &QuoteRecord::ask1},
  };
  for (const auto& [field, member] : numbers) {
    const auto value = number(fields[field]);
    if (!value) return failed("unreadable answer");
    record.*member = *value;
  }
  record.name = gbk_to_utf8(fields[kName]);
  record.date = std::string(fields[kDate]);
  record.time = std::string(fields[kTime]);
  return {"", std::move(record)};
}

HttpQuoteFeed::HttpQuoteFeed(std::string base_url, std::string referer, double time_limit_seconds)
    : base_url_(std::move(base_url)),
      referer_(std::move(referer)),
      time_limit_(time_limit_seconds) {
  shared_ = make_client();
}

HttpQuoteFeed::~HttpQuoteFeed() = default;

std::unique_ptr<httplib::Client> HttpQuoteFeed::make_client() const {
  auto client = std::make_unique<httplib::Client>(base_url_);
  const auto limit = std::chrono::duration<double>(time_limit_);
  client->set_connection_timeout(limit);
  client->set_read_timeout(limit);
  client->set_write_timeout(limit);
  client->set_keep_alive(true);
  // A request goes out in more than one write; waiting to merge them costs a delayed ACK.
  client->set_tcp_nodelay(true);
  return client;
}

QuoteAnswer HttpQuoteFeed::query(const std::string& code) {
  const auto symbol = service_symbol(code);
  if (!symbol) return {};
  std::unique_lock lock(shared_mutex_, std::try_to_lock);
  if (lock) return fetch(*shared_, *symbol);
  const auto own = make_client();
  return fetch(*own, *symbol);
}

QuoteAnswer HttpQuoteFeed::fetch(httplib::Client& client, const std::string& symbol) const {
  if (!client.is_valid()) return failed("bad service address " + base_url_);
  // The time limit holds for the whole answer, not only for each wait on the connection.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(time_limit_);
  const auto result = client.Get(
      "/list=" + symbol, httplib::Headers{{"Referer", referer_}},
      [&](std::uint64_t, std::uint64_t) { return std::chrono::steady_clock::now() < deadline; });
  if (!result) return failed("no answer (" + httplib::to_string(result.error()) + ")");
  if (result->status != 200) return failed("HTTP status " + std::to_string(result->status));
  return parse_quote_answer(result->body, symbol);
}

}  // namespace platform
