#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace driver_fuzz {

// Where the driver lies, and how long a script may take.
struct DriverSetup {
  std::filesystem::path driver;  // zolvane-script
  std::chrono::seconds time_limit{120};
};

// What was wrong with one run; empty when nothing was.
struct Finding {
  std::string what;
  std::string err;  // the driver's standard error
  explicit operator bool() const { return !what.empty(); }
};

// Runs the script through the driver in a fresh program folder holding the project's my.ui and
// shipped data, with a working
// folder of its own, and tells whether it crashed, hung, ended with a status other than 0,
// made a sanitizer report, or left a file outside data/ and picture/ (or changed my.ui).
Finding run_script(const DriverSetup& setup, const std::string& script);

}  // namespace driver_fuzz
