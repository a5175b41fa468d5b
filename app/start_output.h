#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace app {

// What the program writes to standard output and standard error while it starts (the OCR
// engine it chose, Qt's warnings), kept for the window's log: on Windows a program with a window
// has no console, so the log is where the user sees it. Everything written still reaches the
// streams. Keeps from its construction until take(); one at a time.
class StartOutput {
 public:
  StartOutput();
  ~StartOutput();
  StartOutput(const StartOutput&) = delete;
  StartOutput& operator=(const StartOutput&) = delete;

  // The text written so far, without its last line end; the streams are handed back their own
  // buffers, so what is written from now on is not kept.
  std::string take();

 private:
  class Tee;
  std::mutex mutex_;
  std::string kept_;
  std::unique_ptr<Tee> out_;
  std::unique_ptr<Tee> err_;
};

}  // namespace app
