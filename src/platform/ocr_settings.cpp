/*
 * Turns a settings string into checked values in two steps: split at blanks, then read the pieces
 * as option and value pairs. The first bad piece ends the reading with an error text.
 */
#include "platform/ocr_settings.h"

#include "base/number_parse.h"

namespace platform {

namespace {

// A whole number in [low, high] written with digits only, as the program's own check takes it.
bool read_mode(const std::string& text, int low, int high, int& mode) {
  // The digit test comes before the number is read, so "-1" and "+7" are refused; on any refusal
  // mode keeps its old value.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  const auto value = base::read_int(text);
  if (!value || *value < low || *value > high) return false;
  mode = static_cast<int>(*value);
  return true;
}

}  // namespace

std::vector<std::string> ocr_options(const std::string& config) {
  std::vector<std::string> options;
  std::string option;
  // The added blank flushes the last option; without it "--psm 7" would lose its "7". Runs of
  // blanks give no empty options.
  for (const char c : config + ' ') {
    if (c != ' ') {
      option += c;
    } else if (!option.empty()) {
      options.push_back(option);
      option.clear();
    }
  }
  return options;
}

OcrSettings ocr_settings(const std::string& config) {
  OcrSettings settings;
  const auto options = ocr_options(config);
  const auto refuse = [&](const std::string& why) {
    // Values read before the error stay in the result, so callers must look at error first.
    settings.error = why;
    return settings;
  };
  for (std::size_t i = 0; i < options.size(); ++i) {
    const std::string& option = options[i];
    if (option != "--psm" && option != "--oem" && option != "-c") {
      return refuse("unknown option " + option);
    }
    if (i + 1 == options.size()) return refuse(option + " without a value");
    const std::string& value = options[++i];
    if (option == "--psm" && !read_mode(value, 1, 13, settings.page_mode)) {
      return refuse("bad page mode " + value);
    }
    if (option == "--oem" && !read_mode(value, 0, 3, settings.engine_mode)) {
      return refuse("bad engine mode " + value);
    }
    if (option == "-c") {
      // Splits at the first "=": "a=b=c" gives name "a" and value "b=c", "a=" gives an empty
      // value, and "=b" is refused.
      const auto equals = value.find('=');
      if (equals == std::string::npos || equals == 0) return refuse("no name=value in -c " + value);
      settings.variables.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    }
  }
  return settings;
}

}  // namespace platform
