#include "platform/win32/win32_platform.h"

namespace platform {

std::unique_ptr<Platform> make_platform(const std::filesystem::path&) {
  return std::make_unique<win32::Win32Platform>();
}

}  // namespace platform
