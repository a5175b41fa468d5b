#include "ocr_engines.h"

#include "platform/tesseract_library.h"
#include "platform/tesseract_ocr.h"

namespace capture_test {

std::unique_ptr<platform::OcrEngine> ocr_engine(const std::string& kind) {
  if (kind == "program") return std::make_unique<platform::TesseractOcr>();
  return platform::load_tesseract_library().engine;
}

}  // namespace capture_test
