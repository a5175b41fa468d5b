#pragma once

#include <filesystem>

namespace platform {

// The running program file as the operating system records it (links resolved on Linux).
std::filesystem::path running_program_file();

}  // namespace platform
