#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "control/myform.h"
#include "platform/sim/sim_platform.h"
#include "support/program_folder.h"

namespace fuzz {

// The window as start-up leaves it, on the simulated desktop, in a fresh program folder that
// holds my.ui and the shipped data; made once per fuzzing process, so every input meets the
// same program and one input's saves may meet the next.
class StartedForm {
 public:
  static StartedForm& get();
  ~StartedForm();

  control::myForm& form() { return *form_; }

  // Writes the input as the file at `relative` (below the program folder), then lets `use` act
  // on it as the window would, with the log emptied first so it never grows from input to input.
  int feed(const std::string& relative, const std::uint8_t* data, std::size_t size,
           const std::function<void(control::myForm&)>& use);

 private:
  StartedForm();
  testing_support::ProgramFolder folder_;
  std::unique_ptr<platform::sim::SimPlatform> sim_;
  std::unique_ptr<control::myForm> form_;
};

}  // namespace fuzz
