#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "platform/ocr_engine.h"
#include "platform/tesseract_library.h"

namespace platform {

// The OCR engine of a machine: the Tesseract library when it is built in and loads its English
// data, else the Tesseract program, found by name on the search path and run once per reading.
// Writes one line to `log` saying which, and for the program why not the library.
// ZOLVANE_OCR=program in the environment chooses the program without trying the library.
std::unique_ptr<OcrEngine> choose_ocr_engine(const TesseractLibraryOptions& library,
                                             const std::string& program, std::ostream& log);

// The engine of this process: chosen at the first call, which the platform makes as it starts,
// with the line on standard error; kept for the life of the process.
OcrEngine& machine_ocr();

}  // namespace platform
