#include "ocr_engines.h"

#include <chrono>

#include "platform/tesseract_library.h"
#include "platform/tesseract_ocr.h"

namespace capture_test {

namespace {

// These tests check what a reading gives, not how soon: on a loaded machine (a sanitizer build
// beside others) a reading may outlast the program's limit, and is waited for instead.
constexpr std::chrono::minutes kReadingWaitedFor{5};

}  // namespace

std::unique_ptr<platform::OcrEngine> ocr_engine(const std::string& kind) {
  if (kind == "program") {
    return std::make_unique<platform::TesseractOcr>("tesseract", kReadingWaitedFor);
  }
  platform::TesseractLibraryOptions options;
  options.timeout = kReadingWaitedFor;
  return platform::load_tesseract_library(options).engine;
}

std::vector<std::string> checked_ocr_engines() {
#ifdef _WIN32
  return {"library"};
#else
  return {"program", "library"};
#endif
}

}  // namespace capture_test
