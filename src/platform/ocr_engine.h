#pragma once

#include <filesystem>
#include <string>

namespace platform {

// What one run of the OCR engine gave.
struct OcrReading {
  // The engine's text output, unchanged (line breaks included); "" when it read nothing.
  std::string text;
  // Why the run read nothing, in a few words for the log ("tesseract not found", "timed out
  // after 10 s"); "" when the engine ran to its end.
  std::string failure;
};

// Reading the text of an image file.
class OcrEngine {
 public:
  virtual ~OcrEngine() = default;
  // Runs the engine once on the image with its settings string ("--psm 7 --oem 3 -c
  // tessedit_char_whitelist=0123456789"), options separated by blanks.
  virtual OcrReading read(const std::filesystem::path& image, const std::string& config) = 0;
};

}  // namespace platform
