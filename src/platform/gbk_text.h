#pragma once

#include <string>
#include <string_view>

namespace platform {

// Texts of the web quote service, which speaks GBK (the simplified-Chinese code page), to and
// from the UTF-8 the program works in. A sequence that does not convert becomes U+FFFD in
// UTF-8 and "?" in GBK; nothing is dropped silently.
std::string gbk_to_utf8(std::string_view gbk);
std::string utf8_to_gbk(std::string_view utf8);

}  // namespace platform
