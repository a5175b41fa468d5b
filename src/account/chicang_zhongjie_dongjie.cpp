// The HK/US client's frozen funds and the test mode's simulated amounts.
#include "account/chicang_data1.h"
#include "account/chicang_zhongjie.h"
#include "base/number_parse.h"
#include "capture/jietu_zhongjie.h"

namespace account {

namespace {

const capture::Rectangle kDongjiePoint = {532, 32, 597, 58};
// The figure starts at the rectangle's left edge: its first glyph, touching the capture's edge,
// was misread ("89,460.00" as "29,460.00", "80,000.00" as "20,000.00"). Framed and read as the
// one line it is, it reads right however many figures squeeze into the cell.
constexpr int kDongjieMargin = 4;
const std::string kDongjieConfig = "--psm 7 --oem 3 -c tessedit_char_whitelist=0123456789.,";

}  // namespace

std::optional<double> chicang_zhongjie::account_dongjie(form::Form& form) const {
  const platform::Handle panel = form.panel_account;
  if (panel <= platform::handle_floor_control) {
    form.log("account_dongjie.account_dongjie,  句柄为空");
    return std::nullopt;
  }
  const std::string picname =
      "chuangkou" + form::Tick::chuangkou.get() + "_" + form.code.get() + "_account_dongjie";
  auto text = capture::jietu_zhongjie::jie_text(form, panel, kDongjiePoint, picname, kDongjieConfig,
                                                kDongjieMargin);
  if (!text) return std::nullopt;
  std::erase(*text, ',');
  const auto amount = base::read_float(*text);
  if (!amount) {
    form.log("account_dongjie.account_dongjie,识别结果不是金额:" + *text);
    return std::nullopt;
  }
  return *amount;
}

double chicang_zhongjie::suiji_jiner(form::Form& form, double yanlai_jiner, long long shuliang,
                                     const std::string& fangxiang) const {
  return chicang_data1().suiji_jiner2(form, yanlai_jiner, shuliang, fangxiang);
}

}  // namespace account
