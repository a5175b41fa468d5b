#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ocr_engine.h"

namespace capture_test {

// The two OCR engines by name: "program" runs the Tesseract program once per reading,
// "library" reads in this process; nullptr when the library is not built into the tests.
std::unique_ptr<platform::OcrEngine> ocr_engine(const std::string& kind);

// The engines whose readings this build checks. The Windows folder reads in process and ships
// no program to fall back on, and under Wine a start of the program now and then fails inside
// the emulator's own process start (the process runner's tests cover our Win32 start): there
// the library alone reads, and the program is compared with it in the Linux build.
std::vector<std::string> checked_ocr_engines();

// For tests run with either engine: the test's name ends in the engine's.
struct EngineName {
  template <class ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    return info.param;
  }
};

}  // namespace capture_test
