// The HK/US client's frozen funds and the test mode's simulated amounts.
#include "account/chicang_data1.h"
#include "account/chicang_zhongjie.h"
#include "base/number_parse.h"
#include "capture/jietu_zhongjie.h"

namespace account {

namespace {

const capture::Rectangle kDongjiePoint = {532, 32, 597, 58};
// The figure starts at the rectangle's left edge: its first glyph, touching the capture's edge,
// was misread ("89,460.00" as "29,460.00", "80,000.00" as "20,000.00"), so the capture is framed
// before it is read as the one line it is.
const std::string kDongjieConfig = "--psm 7 --oem 3 -c tessedit_char_whitelist=0123456789.,";
// Glyphs squeezed into the cell are read by the engine as the shapes of the pairs they make ("77"
// after a point read "47", "4,444,444.44" lost its marks): set apart, they read as drawn. Each
// way of making the picture ready still misreads a figure now and then, and each another one, so
// a figure counts only when two readings give it: one that gives no figure at all is passed
// over for the next, and two that give different figures leave it unread.
const capture::Framing kDongjieFramings[] = {{4, 3, 2}, {4, 3, 3}, {4, 2, 0}, {4, 2, 2}};

}  // namespace

std::optional<double> chicang_zhongjie::account_dongjie(form::Form& form) const {
  const platform::Handle panel = form.panel_account;
  if (panel <= platform::handle_floor_control) {
    form.log("account_dongjie.account_dongjie,  句柄为空");
    return std::nullopt;
  }
  const std::string picname =
      "chuangkou" + form::Tick::chuangkou.get() + "_" + form.code.get() + "_account_dongjie";
  std::optional<double> first;
  std::string texts;
  for (const capture::Framing& framing : kDongjieFramings) {
    const auto text = capture::jietu_zhongjie::jie_text(form, panel, kDongjiePoint, picname,
                                                        kDongjieConfig, framing);
    if (!text) return std::nullopt;
    texts += (texts.empty() ? "" : ",") + *text;
    const auto amount = base::read_grouped_money(*text);
    if (!amount) continue;
    if (!first) {
      first = amount;
      continue;
    }
    if (*first == *amount) return first;
    break;
  }
  form.log("account_dongjie.account_dongjie,识别结果不是金额:" + texts);
  return std::nullopt;
}

double chicang_zhongjie::suiji_jiner(form::Form& form, double yanlai_jiner, long long shuliang,
                                     const std::string& fangxiang) const {
  return chicang_data1().suiji_jiner2(form, yanlai_jiner, shuliang, fangxiang);
}

}  // namespace account
