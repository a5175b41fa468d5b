#include "trading/trade1.h"

#include <string>

#include "base/text.h"
#include "form/test_mode.h"
#include "form/tick.h"
#include "orders/doubt_sweep.h"
#include "trading/entry_gate.h"
#include "trading/field_tests.h"
#include "trading/trade2.h"

namespace trading {

namespace {

using form::LoopKind;

constexpr double kPassPause = 0.05;
constexpr double kPendingPause = 0.5;
constexpr double kInputPause = 0.3;

// Base price, best ask and best bid come from the grid pass, the rest from the window.
bool inputs_hold(const form::Form& form, const form::GridPassResult& pass) {
  const auto& ui = form.ui;
  return positive_number(ui.nowprice_txt) && pass.jijia > 0 && pass.ask1 > 0 && pass.bid1 > 0 &&
         positive_whole_number(ui.shuliang) && positive_number(ui.gaokai_juli_txt) &&
         filled(ui.dikai_juli_txt);
}

// Whether the code's orders are all known: a code in doubt is swept first (a pass of its own),
// and no order is entered while the sweep cannot clear it. A code watched for a failed order's
// late listing gets its last sweep once the watch has run out, whether or not the grid trades.
bool no_doubt(form::Form& form, std::uint64_t run) {
  const std::string code = form.code.get();
  const bool last_sweep = orders::late_listing_due(form, code);
  if (!form::Tick::in_doubt.of(code) && !last_sweep) return true;
  bool cleared = false;
  form.loops.pass(LoopKind::trading, run, "trade1.sweep_doubt", [&] {
    cleared =
        orders::sweep_doubt(form, code) && (!last_sweep || orders::sweep_late_listing(form, code));
    return true;
  });
  return cleared;
}

}  // namespace

void trade1::autotrade(form::Form& form, std::uint64_t run) const {
  auto& clock = form.platform.clock();
  while (form.loops.go_on(LoopKind::trading, run)) {
    // 模拟总股 ticked while the run goes on stops it at once, whether or not a level is reached.
    if (form::test_mode_stops_trading(form)) return;
    if (!form::Tick::zongorder.empty() || !no_doubt(form, run)) {
      clock.sleep(kPendingPause);
      continue;
    }
    const form::GridPassResult pass = form.grid_pass.get();
    if (pass.fangxiang != "无" && current(form, pass)) {
      form.loops.pass(LoopKind::trading, run, "trade1.jiagepanduan", [&] {
        jiagepanduan(form, pass);
        return true;
      });
    }
    clock.sleep(kPassPause);
  }
}

bool trade1::current(form::Form& form, const form::GridPassResult& pass) {
  const auto& context = pass.context;
  return form::Tick::xianjia_kaiguan && pass.seq > 0 && context.code == form.code.get() &&
         context.quanshang == form.quanshang.get() &&
         context.generation == form.grid_generation.load() &&
         form.platform.clock().now() - pass.time <= kFreshQuote;
}

void trade1::jiagepanduan(form::Form& form, const form::GridPassResult& pass) const {
  const std::string& quanshang = pass.context.quanshang;
  const std::string& window = pass.context.chuangkou;
  if (base::text_length(quanshang) < 2) {
    log_and_pause(form, "autotrade.jiagepanduan,窗口" + window + " 券商没选择", kInputPause);
    return;
  }
  if (!inputs_hold(form, pass)) {
    log_and_pause(form, "trade1.jiagepanduan,窗口" + window + " 基价,现价,数量,买一,卖一不能为0",
                  kInputPause);
    return;
  }
  const EntryGate gate(form, pass);
  trade2(&gate).duokong_panduan(form, quanshang, pass);
}

}  // namespace trading
