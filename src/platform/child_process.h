#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// How a child process ended.
struct ChildRun {
  enum class Outcome { finished, not_started, timed_out };
  Outcome outcome = Outcome::not_started;
  int exit_code = -1;  // when finished
  std::string output;  // its standard output, as it wrote it
  std::string error;   // why it did not start
};

// What to run: the program is found by name on the search path and started from the argument
// vector, with no shell and no window. Its standard input is empty and its standard error is
// discarded.
struct ChildCommand {
  std::vector<std::string> argv;  // UTF-8; argv[0] is the program
  std::filesystem::path working_dir;
  // Set in the child's environment on top of this process's own.
  std::vector<std::pair<std::string, std::string>> environment;
  std::chrono::milliseconds timeout{10000};
};

// Runs the command to its end and collects its standard output. A child still running at the
// time limit is killed and reported as timed out; the call never waits much longer than that.
// Safe to call from several threads at once.
ChildRun run_child(const ChildCommand& command);

}  // namespace platform
