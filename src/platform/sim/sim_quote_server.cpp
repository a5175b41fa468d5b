#include "platform/sim/sim_quote_server.h"

#include <httplib.h>

#include <cstdio>
#include <stdexcept>

#include "base/text.h"
#include "platform/gbk_text.h"

namespace platform::sim {

namespace {

// The bare code of a service symbol ("sh600000" -> "600000").
std::string bare_code(const std::string& symbol) {
  for (const char* prefix : {"sh", "sz", "bj"}) {
    if (base::starts_with(symbol, prefix)) return symbol.substr(2);
  }
  return symbol;
}

void add_price(std::string& out, double price) {
  char text[32];
  std::snprintf(text, sizeof text, ",%.3f", price);
  out += text;
}

void add_count(std::string& out, long long count) { out += "," + std::to_string(count); }

// The service's 33 fields: name, open, previous close, last, high, low, best bid, best ask,
// shares traded, money traded, five bid levels (shares, price), five ask levels, date, time and
// a status.
std::string record_text(const MarketQuote& q, double step) {
  std::string out = utf8_to_gbk(q.name);
  for (const double p : {q.open, q.close, q.now, q.high, q.low, q.bid1, q.ask1}) add_price(out, p);
  add_count(out, q.turnover);
  add_price(out, q.volume);
  for (int level = 0; level < 5; ++level) {
    add_count(out, 100 * (level + 3));
    add_price(out, q.bid1 - level * step);
  }
  for (int level = 0; level < 5; ++level) {
    add_count(out, 100 * (level + 2));
    add_price(out, q.ask1 + level * step);
  }
  return out + "," + q.date + "," + q.time + ",00,";
}

}  // namespace

std::string quote_service_answer(SimMarket& market, const std::string& symbols) {
  std::string body;
  for (const auto& symbol : base::split(symbols, ",")) {
    if (symbol.empty()) continue;
    const std::string code = bare_code(symbol);
    const auto q = market.quote(code);
    body +=
        "var hq_str_" + symbol + "=\"" + (q ? record_text(*q, sim_price_step(code)) : "") + "\";\n";
  }
  return body;
}

SimQuoteServer::SimQuoteServer(SimMarket& market)
    : market_(market), server_(std::make_unique<httplib::Server>()) {
  server_->Get(R"(/list=([^/]*))", [this](const httplib::Request& req, httplib::Response& res) {
    wait_out_stall();
    ++requests_;
    if (!req.has_header("Referer")) {
      res.status = 403;
      res.set_content("Forbidden", "text/plain");
      return;
    }
    switch (failure_.load()) {
      case QuoteServerFailure::status_500:
        res.status = 500;
        return;
      case QuoteServerFailure::empty_body:
        res.set_content("", "application/javascript; charset=GB18030");
        return;
      case QuoteServerFailure::none:
        break;
    }
    res.set_content(quote_service_answer(market_, req.matches[1].str()),
                    "application/javascript; charset=GB18030");
  });
  // A client's idle connection holds a worker of the server until this passes, and stopping
  // waits for the workers.
  server_->set_keep_alive_timeout(1);
  server_->set_tcp_nodelay(true);
  // The price loop and a one-shot quote are the only callers; every simulated desktop has a
  // server, so it keeps few threads.
  server_->new_task_queue = [] { return new httplib::ThreadPool(4); };
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the simulated quote server cannot bind a port");
  thread_ = std::thread([this] {
    server_->listen_after_bind();
    listen_returned_ = true;
  });
  // Stopping works only once the server runs, so the constructor returns only then.
  while (!server_->is_running() && !listen_returned_)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

SimQuoteServer::~SimQuoteServer() {
  {
    std::lock_guard lock(stall_mutex_);
    stopping_ = true;
  }
  stall_changed_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string SimQuoteServer::base_url() const { return "http://127.0.0.1:" + std::to_string(port_); }

void SimQuoteServer::stall(double seconds) {
  {
    std::lock_guard lock(stall_mutex_);
    stall_until_ = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(seconds > 0 ? seconds : 0.0));
  }
  stall_changed_.notify_all();
}

void SimQuoteServer::wait_out_stall() {
  std::unique_lock lock(stall_mutex_);
  while (!stopping_ && std::chrono::steady_clock::now() < stall_until_) {
    stall_changed_.wait_until(lock, stall_until_);
  }
}

}  // namespace platform::sim
