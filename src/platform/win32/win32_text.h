#pragma once

#include <string>

namespace platform::win32 {

// UTF-8, the program's text, to the UTF-16 of the Windows calls and back. Invalid sequences
// become U+FFFD.
std::wstring to_utf16(const std::string& utf8);
std::string to_utf8(const std::wstring& utf16);

}  // namespace platform::win32
