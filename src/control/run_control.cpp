#include "base/text.h"
#include "control/myform.h"
#include "fills/query_zhongjie.h"
#include "form/market.h"
#include "form/test_mode.h"
#include "form/tick.h"
#include "orders/unlisted_start.h"
#include "quotes/pankou_zhongjie.h"
#include "trading/trade1.h"
#include "views/show_zhongjie.h"

namespace control {

namespace {

// An order kept pending because the list did not show it is swept first: the trader may have
// mended the list; while it still misreads, the start is refused rather than run beside it. The
// fill watcher's own cancel of the order waits meanwhile: run beside the sweep, one of the two
// would find no row where the other had just cancelled it, and take the order for one still
// unseen.
bool unlisted_swept(myForm& form) {
  const auto order = form::Tick::zongorder.snapshot();
  if (!order || !order->unlisted) return true;
  const bool watching = form.ui.querychengjiao_btn.text() != "查询成交";
  if (watching) form.querychengjiao_btn();
  form.loops.join(form::LoopKind::fills);
  const bool swept = orders::sweep_unlisted_at_start(form);
  // Watching again whatever the start does next: a start that goes on may yet stop short of
  // starting the watcher itself (a price loop that failed meanwhile).
  if (watching) form.querychengjiao_btn();
  return swept;
}

}  // namespace

void myForm::autotrade_click(const std::string& shown) {
  if (shown != "自动交易") {
    allstop();
    return;
  }
  // An earlier click's start has run meanwhile: what this click asked for holds already.
  if (ui.autotrade_btn.text() != "自动交易") return;
  if (form::test_mode_refuses(*this)) return;
  // The client that serves the market must have been found.
  const std::string market = quanshang.get();
  const bool found = form::served_by_huasheng(market)
                         ? trade_huasheng >= platform::handle_floor_panel
                         : panel_trade > 0 && edit1 > 0 && codejubin > 0;
  if (!found) {
    log("先点击 查仓位");
    return;
  }
  ui.messbox.clear();
  if (ui.shuaxinxianjia.text() == "刷新现价") shuaxinxianjia();
  // The price loop did not start; its line says why.
  if (!form::Tick::xianjia_kaiguan) return;

  // The trading loop told to stop finishes its pass (and the order it may be entering) first:
  // never two trading loops.
  loops.join(form::LoopKind::trading);
  // An order still pending from the last run may stand in the account: it stays pending, so
  // the fill watcher books or cancels it before the new run trades. Dropping it would leave it
  // standing where nothing watches it.
  if (!unlisted_swept(*this)) return;
  // An order an earlier run or another program left standing would make its fills look like
  // ours: the run's first order follows a sweep of the code's orders.
  form::Tick::in_doubt.raise(code.get(), platform.clock().now());
  form::Tick::zidongjiaoyi = true;
  ui.autotrade_btn.setText("自动中...");
  // A price loop that failed while this start waited stopped nothing of a trading run that was
  // not shown yet: trading must not go on without quotes. Its stop clears the price flag before
  // it reads the button, so either it stopped this run or the flag shows it here.
  if (!form::Tick::xianjia_kaiguan) {
    stop_quotes_and_trading();
    return;
  }
  // In 价格 mode the grid enters no order of its own: the run starts all the same, and says so
  // once rather than stand silent.
  if (ui.gaokai_combox.currentText() == "价格") log("自动交易,高低开为价格模式,价格模式不自动下单");
  loops.start(form::LoopKind::trading,
              [this](std::uint64_t run) { trading::trade1().autotrade(*this, run); });
  if (ui.querychengjiao_btn.text() == "查询成交") querychengjiao_btn();
}

void myForm::shuaxinxianjia() {
  ui.messbox.clear();
  const std::string market = ui.quanshang_combox.currentText();
  const bool screen_quotes = form::served_by_huasheng(market);
  ui.paqu.setChecked(!screen_quotes);
  if (ui.shuaxinxianjia.text() != "刷新现价") {
    allstop();
    return;
  }

  // The previous price loop was told to stop; wait for it before anything shows the new run,
  // so its last pass cannot reset the new one and two price loops never run together.
  loops.join(form::LoopKind::price);
  ui.shuaxinxianjia.setText("现价中...");
  try {
    views::show_zhongjie().getthrow(*this);
  } catch (...) {
    ui.shuaxinxianjia.setText("刷新现价");
    throw;
  }

  // A loop that cannot get quotes is not started, and the window must not say it runs.
  const platform::Handle panel = trade_huasheng;
  const std::string window = form::Tick::chuangkou.get();
  if (!screen_quotes && base::text_length(code.get()) < 5) {
    log("ui.shuaxinprice_click,窗口" + window + " 代码不足5位");
    ui.shuaxinxianjia.setText("刷新现价");
    return;
  }
  if (screen_quotes && panel < platform::handle_floor_panel) {
    log("ui.shuaxinprice_click,窗口" + window + " 句柄不能为空");
    ui.shuaxinxianjia.setText("刷新现价");
    return;
  }

  form::Tick::xianjia_kaiguan = true;
  loops.start(form::LoopKind::price, [this, panel](std::uint64_t run) {
    quotes::pankou_zhongjie().getpankou(*this, panel, run);
  });
}

void myForm::querychengjiao_btn() {
  if (ui.querychengjiao_btn.text() != "查询成交") {
    ui.querychengjiao_btn.setText("查询成交");
    form::Tick::querychengjiao_kaiguan = false;
    return;
  }
  // The watcher told to stop finishes its pass first: never two watchers on one pending order.
  loops.join(form::LoopKind::fills);
  ui.querychengjiao_btn.setText("成交中...");
  form::Tick::querychengjiao_kaiguan = true;
  // The watcher of the client the order went to: an HK/US order never shows in the A-share
  // client's holdings.
  const bool huasheng = form::served_by_huasheng(quanshang.get());
  loops.start(form::LoopKind::fills, [this, huasheng](std::uint64_t run) {
    if (huasheng) {
      fills::query_zhongjie().query_order_huasheng(*this, run);
    } else {
      fills::query_zhongjie().query_order_vizezaz(*this, run);
    }
  });
}

}  // namespace control
