#include "control/handler_thread.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>

namespace {

// Handlers run in click order; what a handler sets off runs nested, as on one thread.
TEST(HandlerThread, ClickOrderAndNestedSignalsAsOnOneThread) {
  control::HandlerThread handlers;
  std::mutex mutex;
  std::string order;
  const auto note = [&](char c) {
    std::lock_guard lock(mutex);
    order += c;
  };
  const std::thread::id caller = std::this_thread::get_id();
  handlers.post([&] { note('0'); });  // before start: at once, on the caller's thread
  handlers.start();
  std::thread::id ran_on;
  handlers.post([&] {
    ran_on = std::this_thread::get_id();
    note('a');
    handlers.post([&] { note('b'); });  // a combo the handler refills: its handler runs nested
    note('c');
  });
  handlers.post([&] { note('d'); });
  handlers.drain();
  EXPECT_EQ(order, "0abcd");
  EXPECT_NE(ran_on, caller);

  handlers.stop();
  handlers.post([&] { note('e'); });  // the window is gone
  handlers.drain();
  EXPECT_EQ(order, "0abcd");
}

}  // namespace
