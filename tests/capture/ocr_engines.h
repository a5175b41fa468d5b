#pragma once

#include <memory>
#include <string>

#include "platform/ocr_engine.h"

namespace capture_test {

// The two OCR engines by name: "program" runs the Tesseract program once per reading,
// "library" reads in this process; nullptr when the library is not built into the tests.
std::unique_ptr<platform::OcrEngine> ocr_engine(const std::string& kind);

// For tests run with either engine: the test's name ends in the engine's.
struct EngineName {
  template <class ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    return info.param;
  }
};

}  // namespace capture_test
