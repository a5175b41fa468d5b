#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "base/utf8_path.h"
#include "form/form.h"

namespace settings {

using base::path_text;
using base::utf8_path;

// The settings file data/<folders...>/<stem><extension> below the program folder. Nothing,
// after one log line "<label>,名称不能用作文件名:<name>", when a folder name is empty or any
// name could leave its folder, so a bad name never reaches the file system.
std::optional<std::filesystem::path> settings_file(form::Form& form, std::string_view label,
                                                   std::initializer_list<std::string_view> folders,
                                                   std::string_view stem,
                                                   std::string_view extension);

// Whether anything (a file or a folder) exists at the path.
bool path_exists(const std::filesystem::path& path);

// Replaces the file whole, making every missing folder between data/ and it first. When data/
// itself is missing or the file cannot be written: one log line, and an earlier file of that
// name stays as it was.
void save_file(form::Form& form, std::string_view label, const std::filesystem::path& file,
               std::string_view bytes);

// The largest data file read. A settings file, table or list this large is no longer one a user
// keeps: it is refused whole, so a start or a read click never hangs on it.
constexpr std::uintmax_t kLargestDataFile = 1024 * 1024;

// The text of the file without a leading byte-order mark. Nothing, after one log line naming
// the file, when it cannot be read (a folder, no permission), holds more than
// kLargestDataFile bytes, holds a NUL byte (no text file; a code cut at it would name another
// stock) or is not UTF-8: nothing of such a file is applied.
std::optional<std::string> load_file(form::Form& form, std::string_view label,
                                     const std::filesystem::path& file);

// One log line naming a file that was read but holds no record its reader could use, so an
// empty or damaged file does not pass unnoticed.
void log_no_record(form::Form& form, std::string_view label, const std::filesystem::path& file);

}  // namespace settings
