#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sim/sim_market.h"

namespace httplib {
class Server;
}

namespace platform::sim {

// The answer `list=<symbols>` of the public quote service for the simulated market: one
// `var hq_str_<symbol>="...";` line per symbol, in GBK, with an empty quoted text for a code
// the market does not know.
std::string quote_service_answer(SimMarket& market, const std::string& symbols);

// How the server answers while it is told to fail.
enum class QuoteServerFailure {
  none,
  status_500,  // HTTP 500 with an empty body
  empty_body,  // HTTP 200 with an empty body
};

// A local HTTP server that speaks the public quote service's wire format for the simulated
// market, so the program's real HTTP quote feed is what the tests and the demo use. It listens
// on 127.0.0.1 at a free port chosen at start and answers on a thread of its own; destroying it
// stops it and joins that thread. Like the public service it refuses a request without a
// Referer header (HTTP 403).
class SimQuoteServer {
 public:
  // Throws std::runtime_error when no port can be bound.
  explicit SimQuoteServer(SimMarket& market);
  ~SimQuoteServer();
  SimQuoteServer(const SimQuoteServer&) = delete;
  SimQuoteServer& operator=(const SimQuoteServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>", the base address for the HTTP quote feed.
  std::string base_url() const;

  void set_failure(QuoteServerFailure failure) { failure_ = failure; }
  // For the next `seconds` (real time) requests get no answer; each is answered once the stall
  // is over, as it stands then. 0 ends a stall.
  void stall(double seconds);
  // Requests answered or failed so far.
  long long requests() const { return requests_; }

 private:
  void wait_out_stall();

  SimMarket& market_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> listen_returned_{false};
  std::atomic<QuoteServerFailure> failure_{QuoteServerFailure::none};
  std::atomic<long long> requests_{0};
  std::mutex stall_mutex_;
  std::condition_variable stall_changed_;
  std::chrono::steady_clock::time_point stall_until_{};
  bool stopping_ = false;
};

}  // namespace platform::sim
