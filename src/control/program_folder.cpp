/*
 * Resolves the program file before taking its parent, so a program started through a link gives
 * the folder of the link's target.
 */
#include "control/program_folder.h"

#include <system_error>

#include "platform/program_file.h"

namespace control {

std::filesystem::path program_folder(const char* argv0) {
  std::filesystem::path program;
  if (argv0 != nullptr) program = argv0;
  std::error_code error;
  std::filesystem::path resolved;
  if (program.has_parent_path()) resolved = std::filesystem::canonical(program, error);
  // Unlike the attempt above, this canonical call throws on failure.
  if (resolved.empty() || error)
    resolved = std::filesystem::canonical(platform::running_program_file());
  return resolved.parent_path();
}

}  // namespace control
