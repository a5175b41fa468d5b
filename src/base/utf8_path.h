#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace base {

// The path of a UTF-8 text, and the UTF-8 text of a path for log lines. Every path built from
// text goes through here: a narrow string would be read in the system's code page on Windows,
// and a folder named "A股" would not be found.
std::filesystem::path utf8_path(std::string_view text);
std::string path_text(const std::filesystem::path& path);

}  // namespace base
