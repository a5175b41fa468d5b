#include "platform/sim/sim_platform.h"

namespace platform {

namespace sim {

SimPlatform::SimPlatform(SimOptions options) : clock_(options.clock_speed) {}

SimPlatform::~SimPlatform() = default;

}  // namespace sim

std::unique_ptr<Platform> make_platform(const std::filesystem::path&) {
  return std::make_unique<sim::SimPlatform>();
}

}  // namespace platform
