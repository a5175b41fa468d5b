/*
 * Reports a failure on standard error, then in a message box that blocks until dismissed.
 */
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include "platform/failure_notice.h"

#include <windows.h>

#include <iostream>

namespace platform {

void show_failure(const std::string& why) {
  std::cerr << why << std::endl;
  // UTF-16 never needs more units than UTF-8 has bytes.
  std::wstring text(why.size(), L'\0');
  // Shrinks the text to the units written: "é" is two bytes but one unit.
  text.resize(static_cast<std::size_t>(
      MultiByteToWideChar(CP_UTF8, 0, why.data(), static_cast<int>(why.size()), text.data(),
                          static_cast<int>(text.size()))));
  MessageBoxW(nullptr, text.c_str(), L"zolvane", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace platform
