#include "base/number_text.h"
#include "control/myform.h"
#include "control/shown_settings.h"
#include "discovery/init.h"
#include "form/market.h"
#include "form/tick.h"
#include "orders/xiadan_zhongjie.h"
#include "quotes/pankou_zhongjie.h"

namespace control {

namespace {

// The base price of a fresh start: the previous close of the web quote just read, or for the
// second client's markets the price just read off its screen. Nothing when neither was read:
// a close left over from another stock must not become the base. Taken from the quote itself,
// not read back from `close`, which the last pass of a stopped price loop may still overwrite.
std::optional<std::string> base_price(const quotes::YiciQuote& quote) {
  if (quote.close) return base::num_text(*quote.close);
  if (quote.xianjia > 0) return base::num_text(quote.xianjia);
  return std::nullopt;
}

}  // namespace

void myForm::fristquery_click() {
  // The query starts the grid afresh: a pending order would be dropped while it stands, and its
  // later fill booked into the new grid.
  if (refused_while_pending()) return;
  ui.kongnum.setText(base::int_text(shedin_sell));
  ui.duonum.setText(base::int_text(shedin_buy));
  tick_df = base::Table();
  allstop();
  // The stopped price loop's last pass must not write the previous code's prices after ours.
  loops.join(form::LoopKind::price);
  choumalen_init();
  ui.messbox.clear();
  read_shown_point_table(*this);
  discovery::init finder;
  chuangkou_Changed();

  const std::string market = quanshang.get();
  if (form::served_by_huasheng(market)) {
    ui.paqu.setChecked(false);
    finder.huasheng_jubin(*this);
    orders::xiadan_zhongjie().tiancode_huasheng(*this, trade_huasheng, code.get(), 112, 82);
  }
  if (form::served_by_vizezaz(market)) {
    ui.paqu.setChecked(true);
    const base::Table sizes = read_shown_size_table(*this);
    finder.chushihua(*this, sizes, read_shown_point_table(*this));
    orders::xiadan_zhongjie().tiancode_vizezaz(*this, codejubin, code.get());
  }

  const quotes::YiciQuote quote = quotes::pankou_zhongjie().getpankou_yici(*this, trade_huasheng);
  ui.duokongnum_txt.setText("0");
  if (const auto price = base_price(quote)) {
    ui.qianjia.setText(*price);
    ui.jijia_txt.setText(*price);
  } else {
    ui.jijia_txt.setText("");
    log("ui.fristquery_click,窗口" + form::Tick::chuangkou.get() + " 没有取得基准价");
  }
}

}  // namespace control
