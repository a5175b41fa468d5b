#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/ocr_engine.h"

namespace platform {

struct TesseractLibraryOptions {
  // The folder of the language data; "" for the library's own (TESSDATA_PREFIX or where the
  // library was installed), as the program finds it.
  std::string datapath;
  std::string language = "eng";
  // A reading still running at this limit stops and reads as nothing.
  std::chrono::milliseconds timeout{10000};
  // Engines loaded at most for one engine mode; a reading beyond them waits for one.
  std::size_t max_engines = 16;
};

struct LoadedLibrary {
  std::unique_ptr<OcrEngine> engine;  // nullptr when the library could not be loaded
  std::string description;            // which library, or why none, for the start-up line
};

// The Tesseract library in this process: a pool of engines, each loaded once with the
// language's data and kept for the life of the returned engine, each used by one reading at a
// time, so a reading costs the recognition alone. A reading applies the settings string as the
// program does ("--psm", "--oem", every "-c name=value"), reads the image from its file and
// gives the text the program prints, with the same line ends. What a reading sets is undone
// after it, so one reading's whitelist never reaches the next.
// Loads the first engine now: nothing, with the reason, when the library is not built into
// this program or cannot load the language's data.
LoadedLibrary load_tesseract_library(const TesseractLibraryOptions& options = {});

}  // namespace platform
