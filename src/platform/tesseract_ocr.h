#pragma once

#include <chrono>
#include <string>

#include "platform/ocr_engine.h"

namespace platform {

// The Tesseract OCR program, run once per reading as a process of its own: found by name on
// the search path, given the image, "stdout" and the settings string's options, with the
// engine's default language. Its standard output is the reading. It runs with
// OMP_THREAD_LIMIT=1, since the locators start up to eleven engines at once; a run that takes
// longer than the time limit is killed and reads as nothing.
class TesseractOcr : public OcrEngine {
 public:
  explicit TesseractOcr(std::string program = "tesseract",
                        std::chrono::milliseconds timeout = std::chrono::seconds(10));

  OcrReading read(const std::filesystem::path& image, const std::string& config) override;

 private:
  std::string program_;
  std::chrono::milliseconds timeout_;
};

}  // namespace platform
