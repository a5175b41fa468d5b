/*
 * Weighs a sell and then a buy against the position limits and passes each side that fits to the
 * decision of the current mode. The four mode methods only choose fields, direction and log line;
 * decide does the shared comparison and calls trade3_fristbi.
 */
#include "trading/trade2_fristbi.h"

#include "form/field_value.h"
#include "trading/field_tests.h"
#include "trading/trade3_fristbi.h"

namespace trading {

namespace {

constexpr double kShortPause = 0.5;

// One first-trade decision: the tested field against its threshold (equality passes), then the
// gap lot to the hand-off, or the decision's line and 0.5 s.
struct Decision {
  // The fields are held by reference and read only in decide, so a Decision must not outlive the
  // form's widgets.
  const form::LineEdit& tested;
  const form::LineEdit& threshold;
  bool at_or_above;
  const form::LineEdit& lot;
  bool sell;
  const char* short_line;
};

void decide(form::Form& form, const std::string& quanshang, const Decision& d) {
  const double value = form::field_float(d.tested);
  const double threshold = form::field_float(d.threshold);
  // The lot is read before the comparison, so an unreadable lot throws even when the threshold is
  // missed.
  const long long lot = form::field_int(d.lot);
  const bool passes = d.at_or_above ? value >= threshold : value <= threshold;
  if (!passes) {
    log_and_pause(form, d.short_line, kShortPause);
    return;
  }
  const trade3_fristbi handoff;
  if (d.sell) {
    handoff.fristsell(form, quanshang, lot);
  } else {
    handoff.fristbuy(form, quanshang, lot);
  }
}

}  // namespace

void trade2_fristbi::duokong_panduan(form::Form& form, const std::string& quanshang) const {
  const auto& ui = form.ui;
  const long long kong = form::field_int(ui.kongnum);
  const long long duo = form::field_int(ui.duonum);
  const long long net = form::field_int(ui.duokongnum_txt);
  const long long sell_lot = form::field_int(ui.sellge_chouma);
  // The two level lots serve the limit test only; the lot ordered is the gap lot that decide
  // reads.
  const long long buy_lot = form::field_int(ui.buyge_chouma);
  const std::string mode = ui.gaokai_combox.currentText();
  const bool fudu = mode == "幅度";
  // The number fields are read before this test, so a bad one throws in other modes too.
  if (!fudu && mode != "价格") return;
  // Net 0 with a sell lot of 100 passes a kong of -100. A side beyond its limit is skipped without
  // a log line.
  if (net - sell_lot >= kong) fudu ? sell_fudu(form, quanshang) : sell_jiage(form, quanshang);
  if (net + buy_lot <= duo) fudu ? buy_fudu(form, quanshang) : buy_jiage(form, quanshang);
}

void trade2_fristbi::sell_fudu(form::Form& form, const std::string& quanshang) const {
  const auto& ui = form.ui;
  decide(form, quanshang,
         {ui.now_upjuli, ui.gaokai_juli_txt, true, ui.gaokai_chouma_txt, true, "高开幅度不够"});
}

void trade2_fristbi::buy_fudu(form::Form& form, const std::string& quanshang) const {
  const auto& ui = form.ui;
  // For a buy the distance must be at or below the threshold: -2.0 passes -1.5, while -1.0 logs
  // and waits.
  decide(form, quanshang,
         {ui.now_diejuli, ui.dikai_juli_txt, false, ui.dikai_chouma_txt, false, "低开幅度不够"});
}

void trade2_fristbi::sell_jiage(form::Form& form, const std::string& quanshang) const {
  const auto& ui = form.ui;
  // Here the gap field is compared as a price: an ask of 10.50 passes a setting of 10.50.
  decide(form, quanshang,
         {ui.ask1, ui.gaokai_juli_txt, true, ui.gaokai_chouma_txt, true, "高开价格不够"});
}

void trade2_fristbi::buy_jiage(form::Form& form, const std::string& quanshang) const {
  const auto& ui = form.ui;
  decide(form, quanshang,
         {ui.bid1, ui.dikai_juli_txt, false, ui.dikai_chouma_txt, false, "低开价格不够"});
}

}  // namespace trading
