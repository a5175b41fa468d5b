/*
 * Ties the per-OS request handling to the life of one waiting thread.
 */
#include <utility>

#include "platform/termination.h"

namespace platform {

TerminationWatch::TerminationWatch(std::function<void()> on_request) {
  termination::install();
  thread_ = std::thread([on_request = std::move(on_request)] {
    if (termination::wait()) on_request();
  });
}

TerminationWatch::~TerminationWatch() {
  // Wakes a wait() still blocked; without it join() would hang.
  termination::release();
  thread_.join();
  termination::uninstall();
}

}  // namespace platform
