#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace base {

// Length of a UTF-8 text in characters, not bytes ("A股" has length 2).
std::size_t text_length(std::string_view utf8);

// The pieces between every occurrence of sep, empty pieces kept ("a,,b" -> "a", "", "b").
std::vector<std::string> split(std::string_view text, std::string_view sep);

// Without leading and trailing white space.
std::string trim(std::string_view text);

std::string join(const std::vector<std::string>& pieces, std::string_view sep);

bool starts_with(std::string_view text, std::string_view prefix);

}  // namespace base
