#pragma once

#include <memory>

#include "control/myform.h"
#include "form/tick.h"
#include "platform/sim/sim_platform.h"
#include "support/program_folder.h"

namespace control_test {

// The controller built as start-up builds it, on the simulated desktop, in a fresh program
// folder holding my.ui and the shipped data (each optional).
struct Started {
  explicit Started(bool with_data = true, bool build = true) : folder(true, with_data) {
    form::Tick::reset();
    if (build) start();
  }
  static platform::sim::SimOptions options(const testing_support::ProgramFolder& folder) {
    platform::sim::SimOptions o;
    o.clock_speed = 1000.0;
    o.program_folder = folder.path();
    return o;
  }
  void start() { form = std::make_unique<control::myForm>(sim, folder.path()); }

  testing_support::ProgramFolder folder;
  platform::sim::SimPlatform sim{options(folder)};
  std::unique_ptr<control::myForm> form;
};

}  // namespace control_test
