/*
 * Finds the running executable's path, through a growing buffer on Windows and a link elsewhere.
 */
#include "platform/program_file.h"

#ifdef _WIN32
#include <windows.h>

#include <string>
#endif

namespace platform {

std::filesystem::path running_program_file() {
#ifdef _WIN32
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const auto size = static_cast<DWORD>(name.size());
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), size);
    // A result as long as the buffer means a cut path, so the size doubles.
    if (length < size) {
      name.resize(length);
      return name;
    }
    name.resize(name.size() * 2);
  }
#else
  return std::filesystem::read_symlink("/proc/self/exe");
#endif
}

}  // namespace platform
