#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace script {

// The lines of standard input, read on a thread of their own, so that the driver sees a request
// to end it between two lines and not only once the next line comes.
class InputLines {
 public:
  InputLines();

  // The next line; nothing at the end of the input or once end() was called.
  std::optional<std::string> next();
  // No line is taken any more: the lines not yet taken are dropped, as the clicks queued behind
  // the running action are when the window closes.
  void end();

 private:
  struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> lines;
    bool input_ended = false;
    bool dropped = false;
  };
  // Shared with the reading thread, which is left blocked on the input when the driver ends.
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace script
