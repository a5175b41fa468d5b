#pragma once

#include <stdexcept>
#include <string>

namespace base {

// A widget text used as a number without a test first: it ends the handler or worker pass that
// read it, and the boundary that catches it writes the one log line.
class ValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A position beyond the end of a grid row or a list.
class IndexError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace base
