#pragma once

#include <string>
#include <string_view>

namespace settings {

// The UTF-8 text without leading and trailing white space, white space taken as Unicode
// defines it (blanks, tabs, line ends, and also the no-break and ideographic spaces), so an
// entry typed with a full-width blank around it is still found.
std::string strip(std::string_view utf8);

}  // namespace settings
