/*
 * Builds the paths of the settings files and moves whole texts between them and memory. A caller
 * first gets a path from settings_file, may ask path_exists so that it can treat absence in its
 * own way, and then loads or saves. A refused path or a failed load is logged here and comes back
 * as an empty optional, so callers need no message of their own. A loaded text is well-formed
 * UTF-8 without NUL bytes, and a byte-order mark at its start is removed.
 */
#include "settings/settings_files.h"

#include <system_error>
#include <utility>

#include "base/table.h"
#include "settings/file_names.h"

namespace settings {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string line(std::string_view label, std::string_view text) {
  return std::string(label) + "," + std::string(text);
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing
// beyond U+10FFFF.
bool is_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Length 0 marks a byte that cannot start a character: 0x80 to 0xBF are continuation bytes,
    // 0xC0 and 0xC1 would start only overlong forms, and 0xF5 upward lies beyond U+10FFFF.
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    // The second test catches a character cut off by the end of the text and keeps the loop below
    // within bounds.
    if (length == 0 || i + length > text.size()) return false;
    // The shift leaves the payload bits of the lead byte, 0x0F for three bytes. E4 B8 AD starts as
    // 4, becomes 0x138 and ends as 0x4E2D.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      c = (c << 6) | (b & 0x3F);
    }
    // Two-byte forms need no minimum, because the leads 0xC0 and 0xC1 are already out. E0 80 80
    // decodes to 0, falls below 0x800 and is refused.
    const char32_t smallest = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0;
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace

// Checks each folder before appending it, since a ".." or an absolute part could lead out of
// data/. The folders {"SH", "size"} with stem "5" and ".csv" give data/SH/size/5.csv. The
// extension is the caller's own and is not checked, and no file is touched here.
std::optional<std::filesystem::path> settings_file(form::Form& form, std::string_view label,
                                                   std::initializer_list<std::string_view> folders,
                                                   std::string_view stem,
                                                   std::string_view extension) {
  std::filesystem::path file = form.basepath / "data";
  for (const std::string_view folder : folders) {
    if (!usable_name(folder)) {
      form.log(line(label, "名称不能用作文件名:" + shown_name(folder)));
      return std::nullopt;
    }
    file /= utf8_path(folder);
  }
  if (!usable_name(stem)) {
    form.log(line(label, "名称不能用作文件名:" + shown_name(stem)));
    return std::nullopt;
  }
  return file / utf8_path(std::string(stem) + std::string(extension));
}

bool path_exists(const std::filesystem::path& path) {
  std::error_code ec;
  // The error_code form reports a failed query as false instead of throwing, so a path that cannot
  // be examined counts as absent.
  return std::filesystem::exists(path, ec);
}

void save_file(form::Form& form, std::string_view label, const std::filesystem::path& file,
               std::string_view bytes) {
  const std::filesystem::path data = form.basepath / "data";
  std::error_code ec;
  // The data folder must already be there. Without this test create_directories would make it as
  // well, wherever basepath points.
  if (!std::filesystem::is_directory(data, ec)) {
    form.log(line(label, "data文件夹不存在:" + path_text(data)));
    return;
  }
  // A folder that already exists is no error and leaves ec clear, so only a real failure skips the
  // write.
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec || !base::write_file_atomic(file, bytes)) {
    form.log(line(label, "保存失败:" + path_text(file)));
  }
}

std::optional<std::string> load_file(form::Form& form, std::string_view label,
                                     const std::filesystem::path& file) {
  base::FileRead read = base::read_file_within(file, kLargestDataFile);
  if (read.too_large) {
    form.log(line(label, "文件大于1MiB,不读取:" + path_text(file)));
    return std::nullopt;
  }
  std::optional<std::string>& text = read.bytes;
  if (!text) {
    form.log(line(label, "读取失败:" + path_text(file)));
    return std::nullopt;
  }
  // A NUL byte is valid UTF-8 and would pass is_utf8, so it needs a test of its own.
  if (text->find('\0') != std::string::npos) {
    form.log(line(label, "文件含有NUL字节,不读取:" + path_text(file)));
    return std::nullopt;
  }
  // The mark is itself valid UTF-8; left in place it would become part of the first field name or
  // entry.
  if (text->starts_with(kBom)) text->erase(0, kBom.size());
  if (!is_utf8(*text)) {
    form.log(line(label, "文件不是UTF-8编码:" + path_text(file)));
    return std::nullopt;
  }
  // text is a reference into read, so a plain return would copy the whole content; the move hands
  // it over.
  return std::move(text);
}

// For a file that was read but gave nothing to use, as distinct from a missing or unreadable one.
// It only logs; the caller still returns its own result.
void log_no_record(form::Form& form, std::string_view label, const std::filesystem::path& file) {
  form.log(line(label, "文件没有可用的记录:" + path_text(file)));
}

}  // namespace settings
