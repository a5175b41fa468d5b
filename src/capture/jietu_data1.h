#pragma once

#include <optional>
#include <string>

#include "capture/jietu_data2.h"

namespace capture {

// OCR readers: capture a rectangle, run the OCR engine on it with the caller's settings string
// and clean the text.
class jietu_data1 {
 public:
  // The reading without its line feeds; "" when nothing was read.
  static std::string shibie_num2(form::Form& form, platform::Handle jubin, const Rectangle& point,
                                 const std::string& picname, const std::string& config);
  // As shibie_num2, telling a rectangle that reads blank ("") from one that could not be read
  // at all (nothing): no handle, no capture, or an engine run that did not end normally. The
  // capture is made ready as `framing` says first.
  static std::optional<std::string> shibie_text(form::Form& form, platform::Handle jubin,
                                                const Rectangle& point, const std::string& picname,
                                                const std::string& config,
                                                const Framing& framing = {});
  // A price text: line feeds, one leading and one trailing "." removed, ".." made ".".
  static std::string shibie_xianjia(form::Form& form, platform::Handle jubin,
                                    const Rectangle& point, const std::string& picname,
                                    const std::string& config);
  // A price rounded to 2 decimals; 0.0 when nothing (or no number) was read.
  static double shibie_chengben(form::Form& form, platform::Handle jubin, const Rectangle& point,
                                const std::string& picname, const std::string& config);
  // A profit-or-loss text; nothing when nothing was read.
  static std::optional<std::string> shibie_fukui(form::Form& form, platform::Handle jubin,
                                                 const Rectangle& point, const std::string& picname,
                                                 const std::string& config);
};

// The text clean-ups of the readers.
std::string remove_line_feeds(std::string text);
// One leading "." and then one trailing "." off a text that is not empty.
std::string strip_points(std::string text);
// Each ".." made "." in one pass from the left, so "..." gives "..".
std::string single_points(const std::string& text);

}  // namespace capture
