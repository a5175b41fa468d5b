#include "control/program_folder.h"

#include <string>
#include <system_error>

#ifdef _WIN32
// The one system call needed here, declared as kernel32 exports it, so that this layer stays
// free of the Windows headers.
extern "C" __declspec(dllimport) unsigned long __stdcall GetModuleFileNameW(void* module,
                                                                            wchar_t* name,
                                                                            unsigned long size);
#endif

namespace control {

namespace {

// The running program file as the operating system records it.
std::filesystem::path running_program_file() {
#ifdef _WIN32
  std::wstring name(260, L'\0');
  for (;;) {
    const auto size = static_cast<unsigned long>(name.size());
    const unsigned long length = GetModuleFileNameW(nullptr, name.data(), size);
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

}  // namespace

std::filesystem::path program_folder(const char* argv0) {
  std::filesystem::path program;
  if (argv0 != nullptr) program = argv0;
  std::error_code error;
  std::filesystem::path resolved;
  if (program.has_parent_path()) resolved = std::filesystem::canonical(program, error);
  if (resolved.empty() || error) resolved = std::filesystem::canonical(running_program_file());
  return resolved.parent_path();
}

}  // namespace control
