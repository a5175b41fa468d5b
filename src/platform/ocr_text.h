#pragma once

#include <string>

namespace platform {

// A reading as the engine printed it, with line ends as "\n" whatever the engine's build
// writes and no page separator, so every engine gives the readers the same text.
std::string plain_lines(const std::string& printed);

}  // namespace platform
