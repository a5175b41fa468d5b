/*
 * Tries the OCR library first and falls back to the external program, then keeps the pick for the
 * process. The loader's description serves both ways: it names the engine on success and gives the
 * reason in the fallback's log line.
 */
#include "platform/ocr_choice.h"

#include <cstdlib>
#include <iostream>

#include "platform/tesseract_ocr.h"

namespace platform {

std::unique_ptr<OcrEngine> choose_ocr_engine(const TesseractLibraryOptions& library,
                                             const std::string& program, std::ostream& log) {
  const char* wanted = std::getenv("ZOLVANE_OCR");
  std::string why_not_library = "ZOLVANE_OCR=program";
  // Only the exact value "program" skips the library; unset, empty or "Program" still tries it.
  if (wanted == nullptr || std::string(wanted) != "program") {
    LoadedLibrary loaded = load_tesseract_library(library);
    if (loaded.engine) {
      log << "zolvane: OCR by " << loaded.description << std::endl;
      return std::move(loaded.engine);
    }
    why_not_library = loaded.description;
  }
  log << "zolvane: OCR by the program " << program << ", one run per reading (" << why_not_library
      << ")" << std::endl;
  return std::make_unique<TesseractOcr>(program);
}

OcrEngine& machine_ocr() {
  // A static local is initialised once even when threads race here, so later changes to the
  // environment have no effect.
  static const std::unique_ptr<OcrEngine> engine = choose_ocr_engine({}, "tesseract", std::cerr);
  return *engine;
}

}  // namespace platform
