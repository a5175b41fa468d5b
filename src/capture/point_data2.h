#pragma once

#include <optional>
#include <string>

#include "capture/jietu_data2.h"

namespace capture {

// The test of one list row: does its code cell read as the code? Nothing when the row could
// not be read at all (the reading was refused or not made, its capture failed, or the OCR run
// did not end normally) or read as something no code of the market looks like (another
// window over the list, a cell cut in half): such a row may show the code all the same. A row
// that reads blank shows no code.
class point_data2 {
 public:
  // A-share client lists: the rectangle of row `row` ([x1, y1 + row * hanggao, x2, y2 + row *
  // hanggao] of `codepoint`) when its reading, repaired for the common misreadings of A-share
  // codes, equals `code`; the empty rectangle for a blank row or another A-share code. Only
  // for the market "A股": under any other market the A-share client's lists tell nothing of
  // the code, and the row is not read.
  static std::optional<Rectangle> weituopoint3(form::Form& form, platform::Handle jubin,
                                               const std::string& code, const Rectangle& codepoint,
                                               int row, int hanggao, const std::string& config,
                                               const std::string& picname);

  // HK/US client panels: the rectangle of row `hang` (0 to 4) when its code cell reads exactly
  // as `code`; the empty rectangle for a blank row or another code of the market.
  static std::optional<Rectangle> chicang_codepoint_huasheng3(form::Form& form,
                                                              const std::string& quanshang,
                                                              const std::string& code,
                                                              platform::Handle jubin, int hang);
};

// An A-share code as read, with the engine's usual slips put right: a leading zero or two
// lost ("00001" and "0001" for "000001"), and "61" read for "51".
std::string repair_a_share_code(std::string reading);

// Whether a reading, repaired, has the shape of a code of the market: six digits for "A股",
// five for "港股", one to five capital letters for "美股".
bool looks_like_code(const std::string& quanshang, const std::string& reading);

// The code cell of row `hang` of an HK/US client list panel.
Rectangle huasheng_row_cell(int hang);

// The OCR settings string for the code cells of the HK/US client's lists; "" for a market
// without one.
std::string huasheng_code_config(const std::string& quanshang);

}  // namespace capture
