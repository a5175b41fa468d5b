#pragma once

#include <exception>
#include <functional>
#include <iostream>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>

#include "form/limited_lines.h"

namespace form {

// A thread that keeps what its function returned. The creator sets the target, starts, joins,
// then collects get_result(); a function that threw leaves no result, like one that returned
// nothing, and the other threads of the same call are not disturbed.
template <typename R>
class mythread {
 public:
  mythread() = default;
  mythread(const mythread&) = delete;
  mythread& operator=(const mythread&) = delete;
  ~mythread() {
    if (thread_.joinable()) thread_.join();
  }

  template <typename F, typename... Args>
  void target(F&& f, Args&&... args) {
    target_ = [f = std::forward<F>(f),
               tup = std::make_tuple(std::forward<Args>(args)...)]() mutable {
      return std::apply(f, tup);
    };
  }

  void start() {
    // A part of a pass whose lines are limited writes them under the same limit.
    thread_ = std::thread([this, limited = LimitedLines::active()] {
      std::optional<LimitedLines> scope;
      if (limited) scope.emplace();
      run();
    });
  }
  void join() {
    if (thread_.joinable()) thread_.join();
  }
  std::optional<R> get_result() const { return result_; }

 private:
  void run() {
    if (!target_) return;
    try {
      result_ = target_();
    } catch (const std::exception& e) {
      std::cerr << "mythread: " << e.what() << '\n';
    } catch (...) {
      std::cerr << "mythread: unknown error\n";
    }
  }

  std::function<std::optional<R>()> target_;
  std::optional<R> result_;
  std::thread thread_;
};

// Runs both functions at the same time, each on a mythread of its own, and waits for both:
// what each returned, or nothing for one that threw.
template <typename R, typename F1, typename F2>
std::pair<std::optional<R>, std::optional<R>> run_both(F1&& first, F2&& second) {
  mythread<R> a, b;
  a.target(std::forward<F1>(first));
  b.target(std::forward<F2>(second));
  a.start();
  b.start();
  a.join();
  b.join();
  return {a.get_result(), b.get_result()};
}

}  // namespace form
