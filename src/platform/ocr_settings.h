#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// A reading's settings string ("--psm 7 --oem 3 -c tessedit_char_whitelist=0123456789"), split
// at blanks into the options the OCR program is given.
std::vector<std::string> ocr_options(const std::string& config);

// The settings string as the OCR program understands it, for an engine that applies it itself.
struct OcrSettings {
  // The page segmentation mode: the program's own default, whole-page layout, unless given.
  int page_mode = 3;
  // The engine mode the data is loaded with: by default whatever the data holds.
  int engine_mode = 3;
  // Every "-c name=value", in order.
  std::vector<std::pair<std::string, std::string>> variables;
  // What is wrong with the string, in a few words for the log ("bad page mode 99"); "" when it
  // can be applied.
  std::string error;
};

// Takes "--psm N" (1 to 13: mode 0 finds the orientation and reads no text), "--oem N" (0 to 3)
// and "-c name=value"; anything else is an error, never a guess.
OcrSettings ocr_settings(const std::string& config);

}  // namespace platform
