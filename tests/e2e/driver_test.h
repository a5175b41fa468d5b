#pragma once

#include <gtest/gtest.h>

#include <string>

#include "e2e/script_runner.h"
#include "support/program_folder.h"

namespace e2e {

// A test with a program folder of its own, on which the driver runs whole scripts.
class DriverTest : public ::testing::Test {
 protected:
  // Runs the lines after start-up; the output, once the driver has ended cleanly.
  std::string run(const std::string& script) const { return run_clean(folder.path(), script); }

  testing_support::ProgramFolder folder;
};

}  // namespace e2e
