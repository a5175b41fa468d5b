#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace base {

// Length of a UTF-8 text in characters, not bytes ("A股" has length 2).
std::size_t text_length(std::string_view utf8);

// The pieces between every occurrence of sep, empty pieces kept ("a,,b" -> "a", "", "b").
std::vector<std::string> split(std::string_view text, std::string_view sep);

// Without leading and trailing white space, white space taken as Unicode defines it (blanks,
// tabs, line ends and form feeds, and also the no-break and ideographic spaces), so a text typed
// or read with a full-width blank around it is still found. Bytes that are no well-formed UTF-8
// count as no white space.
std::string_view trimmed(std::string_view utf8);
std::string trim(std::string_view utf8);

std::string join(const std::vector<std::string>& pieces, std::string_view sep);

bool starts_with(std::string_view text, std::string_view prefix);

}  // namespace base
