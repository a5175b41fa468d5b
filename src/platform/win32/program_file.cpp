/*
 * Asks Windows for the full path of the running executable, growing the buffer until the name
 * fits.
 */
#include "platform/program_file.h"

#include <windows.h>

#include <string>

namespace platform {

std::filesystem::path running_program_file() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const auto size = static_cast<DWORD>(name.size());
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), size);
    // GetModuleFileNameW cuts a name that does not fit and returns the buffer size, so only a
    // smaller length is a whole path.
    if (length < size) {
      name.resize(length);
      return name;
    }
    name.resize(name.size() * 2);
  }
}

}  // namespace platform
