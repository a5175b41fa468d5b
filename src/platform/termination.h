#pragma once

#include <functional>
#include <thread>

namespace platform {

// Requests from outside to end the program, as the operating system delivers them: SIGTERM,
// SIGINT and SIGHUP on POSIX; the console's Ctrl+C, Ctrl+Break, close, log-off and shutdown
// events on Windows. While a watch lives, such a request no longer ends the process at once:
// the watch's own thread runs `on_request` once, and the program ends through its own close
// path (stop the loops, wait for the running action and the workers) with status 0. A second
// request meanwhile changes nothing. One watch in a process at a time.
class TerminationWatch {
 public:
  explicit TerminationWatch(std::function<void()> on_request);
  // Stops watching (a request from now on is handled as before the watch) and waits for the
  // watch's thread, which may be running `on_request`.
  ~TerminationWatch();
  TerminationWatch(const TerminationWatch&) = delete;
  TerminationWatch& operator=(const TerminationWatch&) = delete;

 private:
  std::thread thread_;
};

// The per-OS half of the watch.
namespace termination {

// From now on a request is noted instead of ending the process.
void install();
// Blocks until a request has come (true) or release() was called (false).
bool wait();
void release();
// Requests are handled as they were before install().
void uninstall();

}  // namespace termination

}  // namespace platform
