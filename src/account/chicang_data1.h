#pragma once

#include <optional>
#include <string>

#include "account/shares.h"
#include "capture/jietu_data2.h"
#include "form/form.h"
#include "form/tick.h"
#include "platform/handle.h"

namespace account {

// The lower layer of the account readings. Keeps no state; create one for each call.
class chicang_data1 {
 public:
  // The cell readers of the holdings lists: the whole number in the cell `code_point` + the
  // offset (entry by entry) of window `jubin`. Nothing, with one log line, for a code under 2
  // characters, a handle up to 10000 or an empty `code_point`; nothing when the cell does not
  // read as a whole number. `chuangkou` is the window number written into the log lines.
  // The A-share client's holdings list.
  Shares chicang_zonggu_vizezaz2(form::Form& form, const std::string& chuangkou,
                                 platform::Handle jubin, const capture::Rectangle& code_point,
                                 const capture::Rectangle& zonggupianyi_point,
                                 const std::string& code, const std::string& picname,
                                 const std::string& config) const;
  // The HK/US client's holdings panel.
  Shares chicang_zonggu_huasheng2(form::Form& form, const std::string& chuangkou,
                                  platform::Handle jubin, const capture::Rectangle& code_point,
                                  const capture::Rectangle& zonggu_point, const std::string& code,
                                  const std::string& picname, const std::string& config) const;

  // The total (`code_point` + `pianyi_point1`) and the sellable shares (`code_point` +
  // `pianyi_point2`) of one holdings row of window `jubin`, read at the same time on two
  // threads. Nothing, with one log line, when a rectangle has fewer than 4 numbers.
  std::optional<TotalAndSellable> zonggu_kesell3(
      form::Form& form, platform::Handle jubin, const capture::Rectangle& code_point,
      const capture::Rectangle& pianyi_point1, const capture::Rectangle& pianyi_point2,
      const std::string& config1, const std::string& config2, const std::string& picname1,
      const std::string& picname2) const;

  // Test mode: the real total moved by a random whole number of 100-share lots, at most the
  // order's quantity either way: up for "B", down for "S". Nothing for another direction or
  // while `buyge_chouma` or `sellge_chouma` holds no lot above 0.
  Shares chicang_suijizonggu(form::Form& form, long long zhenshizonggu,
                             const form::PendingOrder& order, const std::string& fangxiang) const;

  // The figure of a label of the A-share client, read by window messages: "%", U+BE90, "," and
  // the blanks around removed. 0.0 for an empty text; 0.0 with one log line for a text that is
  // still no number, so that no order is sized from it.
  double bymemory2(form::Form& form, platform::Handle keyong_jubin) const;
  // The same reading where a failed one must not pass for 0.0: nothing for an empty text, and
  // with the same log line for a text that is no number.
  std::optional<double> label_figure(form::Form& form, platform::Handle jubin) const;

  // Test mode: the amount before an order moved by a random whole number of 100-share lots
  // at the best bid ("B") or the best ask ("S"), at most the order's quantity either way; 0.0
  // for another direction. Throws base::ValueError when `bid1` or `ask1` holds no number.
  double suiji_jiner2(form::Form& form, double yanlai_jiner, long long shuliang,
                      const std::string& fangxiang) const;

  // The text read by OCR in a rectangle of an HK/US client window ("" when it reads blank);
  // nothing when it could not be read, and, with one log line, for a handle up to 10000.
  std::optional<std::string> kebuysell_huasheng2(form::Form& form, platform::Handle jubin,
                                                 const capture::Rectangle& wupianyi_point,
                                                 const std::string& picname,
                                                 const std::string& config) const;
};

// A label's text without "%", U+BE90 and "," and without the blanks around.
std::string clean_label_text(std::string text);

}  // namespace account
