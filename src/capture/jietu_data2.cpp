#include "capture/jietu_data2.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <random>
#include <system_error>

#include "base/text.h"
#include "base/whole_numbers.h"
#include "capture/bmp_file.h"

namespace capture {

namespace {

// Handles up to this value are not windows that can be captured.

bool allowed(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
         c == '.' || c == '-';
}

// A name no other reading of this or another running program uses at the same time.
std::string private_name(const std::string& safe_name) {
  static const unsigned process_tag = std::random_device{}();
  static std::atomic<unsigned long long> sequence{0};
  return safe_name + "~" + std::to_string(process_tag) + "-" + std::to_string(++sequence) + ".tmp";
}

std::string rect_text(const Rectangle& point) {
  std::vector<std::string> numbers;
  for (const int v : point) numbers.push_back(std::to_string(v));
  return "[" + base::join(numbers, ", ") + "]";
}

bool write_bytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

std::optional<Rectangle> moved(const Rectangle& rect, const std::array<long long, 4>& by) {
  if (rect.size() < 4) return std::nullopt;
  Rectangle out;
  for (std::size_t i = 0; i < 4; ++i) {
    const long long value = rect[i] + by[i];
    if (!base::is_pixel_number(value)) return std::nullopt;
    out.push_back(static_cast<int>(value));
  }
  return out;
}

std::string safe_picture_name(const std::string& picname) {
  std::string out;
  for (const char ch : picname) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c & 0xC0) == 0x80) continue;  // the rest of a character already replaced
    out += allowed(c) ? ch : '_';
  }
  return out;
}

CaptureFile::CaptureFile(std::filesystem::path private_path, std::filesystem::path picture_path)
    : private_path_(std::move(private_path)), picture_path_(std::move(picture_path)) {}

CaptureFile::CaptureFile(CaptureFile&& other) noexcept
    : private_path_(std::move(other.private_path_)), picture_path_(std::move(other.picture_path_)) {
  other.private_path_.clear();
}

CaptureFile::~CaptureFile() {
  if (private_path_.empty()) return;
  std::error_code ec;
  // Removing the older capture first spares a rename over it, which makes some file systems
  // write the new file out to disk at once.
  std::filesystem::remove(picture_path_, ec);
  std::filesystem::rename(private_path_, picture_path_, ec);
  // Held open elsewhere (a viewer on Windows): the older capture stays, this one goes.
  if (ec) std::filesystem::remove(private_path_, ec);
}

std::optional<CaptureFile> jietu_data2::winShot(form::Form& form, platform::Handle jubin,
                                                const Rectangle& point, const std::string& picname,
                                                const Framing& framing) {
  if (jubin <= platform::handle_floor_dialog) {
    form.log("jietu_dta2.winShot,句柄为0");
    return std::nullopt;
  }
  if (point.size() < 4) {
    form.log("jietu_dta2.winShot,坐标为空");
    return std::nullopt;
  }
  const platform::Rect asked{point[0], point[1], point[2], point[3]};
  if (asked.x2 <= asked.x1 || asked.y2 <= asked.y1) {
    form.log("jietu_dta2.winShot,坐标无面积" + rect_text(point));
    return std::nullopt;
  }
  const auto window = form.platform.capture().window_area(jubin);
  if (!window) {
    form.log("jietu_dta2.winShot,截图失败,句柄" + std::to_string(jubin));
    return std::nullopt;
  }
  // Only what the window shows can be read, and a rectangle from a table is no promise of a
  // size: cut it to the window before any pixel is asked for.
  const platform::Rect rect{std::max(asked.x1, window->x1), std::max(asked.y1, window->y1),
                            std::min(asked.x2, window->x2), std::min(asked.y2, window->y2)};
  if (rect.width() <= 0 || rect.height() <= 0) {
    form.log("jietu_dta2.winShot,坐标在窗口外" + rect_text(point));
    return std::nullopt;
  }
  const auto image = form.platform.capture().grab(jubin, rect);
  if (!image) {
    form.log("jietu_dta2.winShot,截图失败,句柄" + std::to_string(jubin));
    return std::nullopt;
  }

  const auto folder = form.basepath / "picture";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string name = safe_picture_name(picname);
  const auto private_path = folder / private_name(name);
  const std::string bytes = bmp_bytes(framed(*image, framing));
  if (!write_bytes(private_path, bytes)) {
    form.log("jietu_dta2.winShot,图片写不进picture文件夹:" + name);
    std::filesystem::remove(private_path, ec);
    return std::nullopt;
  }
  return CaptureFile(private_path, folder / (name + ".png"));
}

}  // namespace capture
