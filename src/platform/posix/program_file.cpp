/*
 * Follows Linux's /proc/self/exe link to the running executable; a failed read throws.
 */
#include "platform/program_file.h"

namespace platform {

std::filesystem::path running_program_file() {
  return std::filesystem::read_symlink("/proc/self/exe");
}

}  // namespace platform
