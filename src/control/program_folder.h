#pragma once

#include <filesystem>

namespace control {

// The folder that holds the running program: the folder of the program file as it was started
// (argv[0]), made absolute and with symbolic links resolved, without a trailing separator. When
// argv[0] names no folder (the program was found on the search path) or is missing, the
// operating system's own record of the running program file is used. The working directory
// only serves to make a relative argv[0] absolute; no file of the program is looked up there.
std::filesystem::path program_folder(const char* argv0);

}  // namespace control
