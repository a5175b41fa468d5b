#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "capture/capture_margin.h"
#include "form/form.h"
#include "platform/handle.h"

namespace capture {

// A rectangle [x1, y1, x2, y2] in the coordinates of the whole window, frame included; x2 and
// y2 lie just outside. Entries after the fourth are ignored.
using Rectangle = std::vector<int>;

// The first four numbers of `rect` moved by `by`, element by element; nothing when `rect` has
// fewer than four or a moved number leaves base::kMaxPixels, so that no table value, however
// large, wraps a rectangle around.
std::optional<Rectangle> moved(const Rectangle& rect, const std::array<long long, 4>& by);

// One capture on disk. The OCR engine reads it from a file of its own, so that readings running
// at the same time never read each other's picture; once the reading is done with it (when this
// object goes), the file takes its picture name in the capture folder, replacing the older
// capture of that name.
class CaptureFile {
 public:
  CaptureFile(std::filesystem::path private_path, std::filesystem::path picture_path);
  CaptureFile(CaptureFile&& other) noexcept;
  CaptureFile& operator=(CaptureFile&&) = delete;
  CaptureFile(const CaptureFile&) = delete;
  ~CaptureFile();

  // The file to read now.
  const std::filesystem::path& path() const { return private_path_; }
  // Where the capture stays: picture/<picture name>.png.
  const std::filesystem::path& picture_path() const { return picture_path_; }

 private:
  std::filesystem::path private_path_;
  std::filesystem::path picture_path_;
};

// Window capture.
class jietu_data2 {
 public:
  // Copies `point` of window `jubin`, cut to the window, into a capture file (24-bit bitmap
  // content, whatever the ".png" name says). Nothing, with one log line, when the handle is not
  // above 50000, the rectangle has fewer than four numbers or no area inside the window, the
  // window cannot be drawn or the file cannot be written. A `framing` with a margin above 0
  // makes the capture ready for a small cell's reading (`framed`).
  static std::optional<CaptureFile> winShot(form::Form& form, platform::Handle jubin,
                                            const Rectangle& point, const std::string& picname,
                                            const Framing& framing = {});
};

// The picture name as a file name: every character outside 0-9, A-Z, a-z, "_", "." and "-"
// becomes "_".
std::string safe_picture_name(const std::string& picname);

}  // namespace capture
