#pragma once

#include <optional>
#include <string>

#include "capture/jietu_data2.h"

namespace capture {

// Screen readings: a text, a whole number or a price read off a client window. A reading that
// fails (no capture, nothing recognised, a text that is no number) gives "nothing read": the
// empty text, no number, or the price 0.0; it never hands back a value some earlier reading
// stored.
class jietu_zhongjie {
 public:
  // The text of a rectangle, without line feeds; "" when nothing was read. Refuses handles up
  // to 10000 with one log line.
  static std::string jie_num(form::Form& form, platform::Handle jubin,
                             const Rectangle& wupianyi_point, const std::string& picname,
                             const std::string& config);
  // As jie_num, telling a rectangle that reads blank ("") from one that could not be read at
  // all (nothing): a refused handle, no capture, or an engine run that did not end normally.
  // The capture is made ready as `framing` says first.
  static std::optional<std::string> jie_text(form::Form& form, platform::Handle jubin,
                                             const Rectangle& wupianyi_point,
                                             const std::string& picname, const std::string& config,
                                             const Framing& framing = {});

  // The whole number in the cell `code_point` + `pianyi_point` (element by element); nothing
  // when there is no cell (empty `code_point`) or it did not read as a whole number.
  static std::optional<long long> jie_zonggu(form::Form& form, platform::Handle jubin,
                                             const Rectangle& code_point,
                                             const Rectangle& pianyi_point,
                                             const std::string& picname, const std::string& config);

  // The price in the cell `code_point` + `pianyi_point`, rounded to 3 decimals and kept in
  // Tick::xianjia; 0.0 (and Tick unchanged) when nothing was read.
  static double jie_xianjia(form::Form& form, platform::Handle jubin, const Rectangle& code_point,
                            const Rectangle& pianyi_point, const std::string& picname);

  // The best ask and the best bid in a rectangle, rounded to 3 decimals and kept in Tick::ask1
  // and Tick::bid1; 0.0 (and Tick unchanged) when nothing was read.
  static double jie_s1(form::Form& form, platform::Handle mainjubin, const std::string& config1,
                       const Rectangle& wupianyi_point, const std::string& picname);
  static double jie_b1(form::Form& form, platform::Handle mainjubin, const std::string& config2,
                       const Rectangle& wupianyi_point, const std::string& picname);

  // The sellable quantity in the cell `code_point` + `pianyi_point`; nothing when nothing was
  // read.
  static std::optional<long long> jie_sellkeyong(form::Form& form, platform::Handle mainjubin,
                                                 const Rectangle& code_point,
                                                 const Rectangle& pianyi_point,
                                                 const std::string& picname);
};

// The OCR settings strings of the readings with a fixed one.
inline const std::string kPriceConfig = "--psm 6 --oem 3 -c tessedit_char_whitelist=0123456789.";
inline const std::string kWordDigitsConfig =
    "--psm 8 --oem 3 -c tessedit_char_whitelist=0123456789";

}  // namespace capture
