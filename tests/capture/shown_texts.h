#pragma once

#include <string>
#include <vector>

namespace capture_test {

// The settings strings of the readings: page mode and the characters each reading allows.
inline std::string whitelist(const std::string& psm, const std::string& chars) {
  return "--psm " + psm + " --oem 3 -c tessedit_char_whitelist=" + chars;
}
inline const std::string kCodeCell = whitelist("8", "0123456789");
inline const std::string kShares = whitelist("6", "0123456789");
inline const std::string kPrice = whitelist("6", "0123456789.");
inline const std::string kAmount = whitelist("6", "0123456789.,");
inline const std::string kHkCode = whitelist("6", "1023456897");
inline const std::string kUsCode = whitelist("7", "QWERTYUIOPASDFGHJKLZXCVBNM");

// A text fitted into a cell of a size, and the settings string of the reading that reads it.
struct ShownText {
  std::string text;
  std::string config;
  int width, height;
};

// Every kind of text the simulated clients show, in cells of the sizes their lists and panels
// have.
std::vector<ShownText> shown_texts();

}  // namespace capture_test
