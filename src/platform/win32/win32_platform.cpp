/*
 * Creates the Windows platform and chooses the address for its quote feed: the environment
 * variable's value when it is set and not empty, otherwise the public service.
 */
#include "platform/win32/win32_platform.h"

#include <cstdlib>

namespace platform {

namespace win32 {

std::string quote_service_address() {
  const char* chosen = std::getenv("ZOLVANE_QUOTE_SERVICE");
  return chosen != nullptr && *chosen != '\0' ? chosen : "http://hq.sinajs.cn";
}

}  // namespace win32

std::unique_ptr<Platform> make_platform(const std::filesystem::path&) {
  return std::make_unique<win32::Win32Platform>();
}

}  // namespace platform
