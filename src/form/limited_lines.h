#pragma once

namespace form {

// While an object of this lives, every line the form logs on this thread goes under the loop
// frame's limit (the same line at most once per 10 s): a reading or a cancel that fails on
// every pass of a loop writes its lines once per 10 s, however deep in it they are written.
// The row readings a search runs on threads of their own (form::mythread) inherit it. Every
// loop thread runs inside one (LoopFrame::start); a scope of its own serves a part of a loop
// that is also run from outside one (a handler, the headless driver).
class LimitedLines {
 public:
  LimitedLines();
  ~LimitedLines();
  LimitedLines(const LimitedLines&) = delete;
  LimitedLines& operator=(const LimitedLines&) = delete;

  // Whether this thread is inside such a scope.
  static bool active();
};

}  // namespace form
