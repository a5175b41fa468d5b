/*
 * Takes one grid pass through the position limits, the distance triggers and the base-price test,
 * the sell side before the buy side, and hands what is left to trade3 with the entry gate. The two
 * sides are linked by form::Tick::zongorder: an order pending there after the sell side ends the
 * pass. The figures of the pass are used throughout, while limits, net position, mode and strategy
 * are read from the form.
 */
#include "trading/trade2.h"

#include <mutex>
#include <vector>

#include "base/number_parse.h"
#include "form/field_value.h"
#include "form/tick.h"
#include "gridmodel/celue.h"
#include "trading/field_tests.h"
#include "trading/trade3.h"

namespace trading {

namespace {

constexpr double kLimitPause = 0.5;

bool fudu_mode(const form::Form& form) { return form.ui.gaokai_combox.currentText() == "幅度"; }

// Drops the front lot of a rebound or pullback list once the grid position has moved past the
// middle, under the lock the fill booking replaces the lists under.
void drop_front_lot(form::Form& form, form::Guarded<std::vector<long long>>& list) {
  std::lock_guard lock(form.grid_state_lock);
  list.update([](std::vector<long long>& lots) {
    // Erasing from an empty vector is undefined, so an empty list is left alone.
    if (!lots.empty()) lots.erase(lots.begin());
  });
}

}  // namespace

void trade2::duokong_panduan(form::Form& form, const std::string& quanshang,
                             const form::GridPassResult& pass) const {
  const auto& ui = form.ui;
  // A lone minus sign has to be caught before field_int, which throws on a limit that is no whole
  // number.
  if (!filled(ui.kongnum) || !filled(ui.duonum) || ui.kongnum.text() == "-") return;
  const long long kong = form::field_int(ui.kongnum);
  const long long duo = form::field_int(ui.duonum);
  const long long net = form::field_int(ui.duokongnum_txt);
  // The strategy computed no lots with this pass: nothing to weigh against the limits.
  if (!pass.sellge_chouma || !pass.buyge_chouma) return;
  const std::string& window = pass.context.chuangkou;

  // The limit itself is still allowed: with net -400, a lot of 100 and kong -500 the result is
  // -500 and the sell goes on; a lot of 200 gives -600 and is only logged.
  if (net - *pass.sellge_chouma >= kong) {
    if (fudu_mode(form)) selljuli_panduan(form, quanshang, pass);
  } else {
    log_and_pause(form, "trade2.unfristbi,窗口" + window + " 超出设定的空数量", kLimitPause);
  }
  // One pending order at a time: the sell just published is the pass's order.
  if (!form::Tick::zongorder.empty()) return;

  // Mirror of the sell side: net 900 and a lot of 100 just fit a duonum of 1000.
  if (net + *pass.buyge_chouma <= duo) {
    if (fudu_mode(form)) buyjuli_panduan(form, quanshang, pass);
  } else {
    log_and_pause(form, "trade2.unfristbi,窗口" + window + " 超出设定的多数量", kLimitPause);
  }
}

void trade2::selljuli_panduan(form::Form& form, const std::string& quanshang,
                              const form::GridPassResult& pass) const {
  // A level without a distance never triggers; a distance equal to the level does.
  if (gridmodel::is_celue(form.celue.get()) && pass.sellge_juli &&
      pass.now_upjuli >= *pass.sellge_juli) {
    fanlouti_sell_chouma(form, quanshang, pass);
  }
}

void trade2::buyjuli_panduan(form::Form& form, const std::string& quanshang,
                             const form::GridPassResult& pass) const {
  if (gridmodel::is_celue(form.celue.get()) && pass.buyge_juli &&
      pass.now_diejuli <= *pass.buyge_juli) {
    fanlouti_buy_chouma(form, quanshang, pass);
  }
}

void trade2::fanlouti_sell_chouma(form::Form& form, const std::string& quanshang,
                                  const form::GridPassResult& pass) const {
  const long long lot = pass.sellge_chouma.value_or(0);
  // The base price is held against the bid, but the order is priced at the ask: base 10.00, bid
  // 10.01 and ask 10.02 give a sell at 10.02. A lot that is absent counts as 0 and ends here.
  if (!(pass.jijia <= pass.bid1) || lot <= 0) return;
  trade3(gate_).bufenqu_sell(quanshang, pass.context.code, pass.ask1, lot, "S", form);
  const auto sellge1 = base::read_int(form.ui.sellge1.text());
  // With choumalen() at 5, a sellge1 of 6 drops the front lot and 5 does not; text that is no
  // number drops nothing.
  if (sellge1 && *sellge1 >= form.choumalen() + 1) drop_front_lot(form, form.fantan_chouma);
}

void trade2::fanlouti_buy_chouma(form::Form& form, const std::string& quanshang,
                                 const form::GridPassResult& pass) const {
  const long long lot = pass.buyge_chouma.value_or(0);
  // Base 10.00, ask 9.99 and bid 9.98 give a buy at 9.98.
  if (!(pass.jijia >= pass.ask1) || lot <= 0) return;
  trade3(gate_).bufenqu_buy(quanshang, pass.context.code, pass.bid1, lot, "B", form);
  const auto buyge1 = base::read_int(form.ui.buyge1.text());
  // With choumalen() at 5, the front lot goes from a buyge1 of 4 downwards.
  if (buyge1 && *buyge1 <= form.choumalen() - 1) drop_front_lot(form, form.huitiao_chouma);
}

}  // namespace trading
