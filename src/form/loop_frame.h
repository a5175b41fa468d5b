#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "form/loop_kind.h"

namespace form {

class Form;

// The frame every worker loop runs in: its thread, its run flag and button, and what a failed
// pass does to it. A loop's body is a plain `while (frame.go_on(...))` around `frame.pass(...)`;
// it never catches, logs or resets run state itself.
//
// A failed pass writes one line, and the same line at most once per 10 s (on the platform's
// clock), so a loop that goes on failing does not flood the log. Then the price loop stops: its
// flag cleared, "刷新现价" back, the direction "无" and automatic trading stopped with it, since
// nothing may go on acting on prices that no longer move. The trading loop and the fill watcher
// skip the pass and go on. A stop only ever touches the run that failed: a run that was already
// told to stop, or that a newer run of its kind has replaced, stops nothing.
class LoopFrame {
 public:
  explicit LoopFrame(Form& form);
  LoopFrame(const LoopFrame&) = delete;
  LoopFrame& operator=(const LoopFrame&) = delete;
  ~LoopFrame();

  // Starts a run of the loop on a new thread. First waits for the previous thread of its kind
  // to return, so two loops of one kind never run together. `body` is handed the run's
  // generation; what escapes it is caught and handled as a failed pass.
  void start(LoopKind kind, std::function<void(std::uint64_t generation)> body);

  // True while the run may go on: its kind's flag is set and no newer run has started.
  bool go_on(LoopKind kind, std::uint64_t generation) const;

  // Runs one pass. A pass fails when it throws (its line is "<label>,<what>") or returns false
  // (it wrote its own line). Returns whether the loop goes on after it.
  bool pass(LoopKind kind, std::uint64_t generation, const std::string& label,
            const std::function<bool()>& body);

  // Writes the line unless the same line was written less than 10 s ago: a worker that meets
  // the same bad field on every pass does not flood the log.
  void log_limited(const std::string& line);
  // Writes the line whatever was written before, and counts it as written for the limit: a line
  // that records an action is always written, and the same line repeated on later passes is
  // then held back.
  void log_unlimited(const std::string& line);

  // True while a thread of that kind has not returned yet.
  bool running(LoopKind kind) const;
  void join(LoopKind kind);
  void join_all();

 private:
  struct Slot {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };

  // The run flag of the kind in the shared run state.
  static std::atomic<bool>& flag(LoopKind kind);
  static std::size_t index(LoopKind kind) { return static_cast<std::size_t>(kind); }
  // A failed pass: the line, then the stop of the kinds that stop.
  bool failed(LoopKind kind, std::uint64_t generation, const std::string* line);
  // Writes the line unless `limited` and the same line was written less than 10 s ago.
  void write(const std::string& line, bool limited);

  Form& form_;
  mutable std::mutex mutex_;
  std::map<LoopKind, Slot> slots_;
  std::array<std::atomic<std::uint64_t>, std::size(all_loop_kinds)> generations_{};
  std::mutex lines_mutex_;
  std::map<std::string, double> last_written_;
  std::uint64_t log_clears_ = 0;  // the log's clears when last_written_ was last good
};

}  // namespace form
