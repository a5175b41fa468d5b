/*
 * Replaces the screen and the OCR engine for the capture tests and hosts them in a form with its
 * own program folder. Captures are generated from coordinates, readings are looked up by picture
 * name, and read_bmp turns a written file back into pixels for comparison. The records are guarded
 * by mutexes and handed out as copies, so a test can inspect them while readings run on other
 * threads.
 */
#include "capture_fixture.h"

#include <algorithm>
#include <cstring>

namespace capture_test {

void CellPainter::set(platform::Handle window, Picture picture) {
  std::lock_guard lock(mutex_);
  windows_[window] = std::move(picture);
}

void CellPainter::show(platform::Handle window, int width, int height, platform::sim::TextRun run) {
  set(window, Picture{width, height, {std::move(run)}});
}

std::optional<CellPainter::Picture> CellPainter::paint(platform::Handle window) const {
  std::lock_guard lock(mutex_);
  const auto found = windows_.find(window);
  if (found == windows_.end()) return std::nullopt;
  return found->second;
}

std::optional<platform::Image> CoordinateCapture::grab(platform::Handle,
                                                       const platform::Rect& rect) {
  {
    // Recorded before the failure check, so a grab that is made to fail still shows up in
    // grabbed().
    std::lock_guard lock(mutex_);
    grabbed_.push_back(rect);
  }
  if (fail) return std::nullopt;
  platform::Image image(rect.width(), rect.height());
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint8_t* p = image.pixel(x, y);
      // The cast keeps the low byte only: window x 300 is stored as 44.
      p[0] = static_cast<std::uint8_t>(rect.x1 + x);
      p[1] = static_cast<std::uint8_t>(rect.y1 + y);
      p[2] = 7;
    }
  }
  return image;
}

std::optional<platform::Rect> CoordinateCapture::window_area(platform::Handle) {
  if (fail) return std::nullopt;
  return area;
}

std::vector<platform::Rect> CoordinateCapture::grabbed() const {
  std::lock_guard lock(mutex_);
  return grabbed_;
}

std::string picname_of(const std::filesystem::path& image) {
  const std::string name = image.filename().string();
  // Without a '~' find gives npos, and substr then returns the whole file name.
  return name.substr(0, name.find('~'));
}

platform::OcrReading ScriptedOcr::read(const std::filesystem::path& image,
                                       const std::string& config) {
  const std::string picname = picname_of(image);
  // Runs before the lock is taken, so a callback that holds one reading back does not block the
  // others or calls().
  if (before_answer) before_answer(picname);
  std::lock_guard lock(mutex_);
  calls_.push_back({picname, config, std::filesystem::exists(image)});
  // A scripted failure wins over any answer, but the call has been recorded by then.
  if (!failure.empty()) return {"", failure};
  const auto found = answers_.find(picname);
  return {found != answers_.end() ? found->second : otherwise, ""};
}

void ScriptedOcr::answer(const std::string& picname, const std::string& text) {
  std::lock_guard lock(mutex_);
  answers_[picname] = text;
}

std::vector<ScriptedOcr::Call> ScriptedOcr::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

CapturePlatform::CapturePlatform(std::unique_ptr<platform::ScreenCapture> capture,
                                 std::unique_ptr<platform::OcrEngine> ocr)
    : capture_(std::move(capture)), ocr_(std::move(ocr)) {}

CaptureForm::CaptureForm(std::unique_ptr<platform::ScreenCapture> capture,
                         std::unique_ptr<platform::OcrEngine> ocr)
    : CaptureForm(Owner{std::make_unique<testing_support::ProgramFolder>(false, false),
                        std::make_unique<CapturePlatform>(std::move(capture), std::move(ocr))}) {}

// The base class is built before the members, yet it needs the platform and the folder, so Owner
// carries both in. Moving the unique_ptrs afterwards leaves the objects at the same address, and
// references to the platform stay valid.
CaptureForm::CaptureForm(Owner owner)
    : form::Form(*owner.platform, owner.folder->path()),
      folder_(std::move(owner.folder)),
      platform_(std::move(owner.platform)) {}

CaptureForm::~CaptureForm() = default;

std::vector<std::string> CaptureForm::pictures() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(basepath / "picture")) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no fixed order; sorting lets tests compare the whole list.
  std::sort(names.begin(), names.end());
  return names;
}

platform::Image read_bmp(const std::string& bytes) {
  const auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(bytes.at(at + k));
    return v;
  };
  const auto offset = u32(10);
  platform::Image image(static_cast<int>(u32(18)), static_cast<int>(u32(22)));
  // Rows are padded to a multiple of four bytes: a width of 3 gives 9 bytes, stored as 12.
  const std::size_t row_bytes = (static_cast<std::size_t>(image.width) * 3 + 3) / 4 * 4;
  for (int y = 0; y < image.height; ++y) {
    // The file stores the bottom row first, so image row 0 is read from the last stored row.
    const std::size_t at = offset + row_bytes * static_cast<std::size_t>(image.height - 1 - y);
    std::memcpy(image.pixel(0, y), bytes.data() + at, static_cast<std::size_t>(image.width) * 3);
  }
  return image;
}

}  // namespace capture_test
