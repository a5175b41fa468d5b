/*
 * Reports failure whatever the options: a null engine and the reason.
 */
#include "platform/tesseract_library.h"

namespace platform {

LoadedLibrary load_tesseract_library(const TesseractLibraryOptions&) {
  return {nullptr, "the Tesseract library is not built into this program"};
}

}  // namespace platform
