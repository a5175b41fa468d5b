/*
 * Decides whether a text may stand as one component of a path, and makes a text fit for a log
 * line. Both jobs use the same test for control characters, so the characters replaced in the log
 * are ones a usable name cannot hold.
 */
#include "settings/file_names.h"

#include <algorithm>
#include <array>

namespace settings {

namespace {

bool is_control(char c) {
  // Where plain char is signed, a UTF-8 byte such as 0xE4 would be negative, fall below 0x20 and
  // count as a control character without this cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

bool is_reserved_device(std::string_view name) {
  // The device is named by the part before the first point, trailing blanks ignored.
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  std::string upper(stem);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
  static constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
  if (std::find(kDevices.begin(), kDevices.end(), upper) != kDevices.end()) return true;
  // The size test comes first to keep upper[3] in range. "com1.txt" gives "COM1" and is refused,
  // while "COM10" and "COM0" stay usable.
  return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
         upper[3] >= '1' && upper[3] <= '9';
}

}  // namespace

bool usable_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  constexpr std::string_view kForbidden = "\\/:*?\"<>|";
  for (const char c : name) {
    if (is_control(c) || kForbidden.find(c) != std::string_view::npos) return false;
  }
  return !is_reserved_device(name);
}

std::string shown_name(std::string_view name) {
  std::string shown(name);
  std::replace_if(shown.begin(), shown.end(), is_control, '?');
  return shown;
}

}  // namespace settings
