#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/table.h"
#include "base/utf8_path.h"
#include "platform/sim/sim_platform.h"
#include "support/program_folder.h"
#include "support/test_form.h"

namespace sim_testing {

using platform::Handle;
using platform::sim::Call;

// The shipped table of the market "A股", kind "size" or "point", for a resolution.
inline base::Table shipped_table(const std::string& kind, const std::string& resolution) {
  const auto bytes = base::read_file(testing_support::source_dir() / "data" /
                                     base::utf8_path("A股") / kind / (resolution + ".csv"));
  return bytes ? base::from_csv(*bytes) : base::Table();
}

// A bare form on a simulated desktop whose clock runs a thousand times faster than real time
// and whose A-share client takes its look from the repository's shipped tables.
class DesktopTest : public ::testing::Test {
 protected:
  DesktopTest()
      : form(std::filesystem::temp_directory_path(),
             platform::sim::SimOptions{1000.0, testing_support::source_dir()}),
        sim(form.sim()),
        desktop(sim.desktop()) {}

  std::vector<std::string> log() const { return form.ui.messbox.lines(); }
  std::vector<Call> calls() const { return sim.trace().calls(); }
  // The calls of one kind only, in order.
  std::vector<Call> calls_of(Call::Kind kind) const {
    std::vector<Call> out;
    for (const Call& c : calls()) {
      if (c.kind == kind) out.push_back(c);
    }
    return out;
  }

  testing_support::TestForm form;
  platform::sim::SimPlatform& sim;
  platform::sim::Desktop& desktop;
};

inline const char* const kResolutions[] = {"3440_1440", "2560_1440", "1920_1080"};

}  // namespace sim_testing
