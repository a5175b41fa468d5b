#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/clipboard.h"
#include "platform/sim/sim_trace.h"

namespace platform::sim {

// The simulated clipboard: one text. One thread at a time may have it open, and another
// program can be made to hold it for a while, as a clipboard manager sometimes does; the while
// is counted in refused attempts to open it, so tests of the retries do not hang on timing.
class SimClipboard : public Clipboard {
 public:
  explicit SimClipboard(Trace& trace);

  bool open() override;
  void close() override;
  bool set_text(const std::string& text) override;
  std::optional<std::string> get_text() override;

  // Another program holds the clipboard through the next `attempts` attempts to open it, or
  // until release() when `attempts` is below 0.
  void hold(int attempts = -1);
  void release();
  // What a paste inserts: the text on the clipboard, "" when it holds none.
  std::string content() const;
  // Another program puts a text on the clipboard.
  void set_content(std::string text);

 private:
  Trace& trace_;
  mutable std::mutex mutex_;
  std::optional<std::thread::id> opened_by_;
  int held_for_ = 0;  // refused attempts still to come; below 0: until released
  std::string text_;
};

}  // namespace platform::sim
