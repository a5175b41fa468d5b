/*
 * Stops loops by clearing their shared Tick flags and resetting the button texts, and routes log
 * lines either straight to the message box or through the loop frame.
 */
#include "form/form.h"

#include "form/limited_lines.h"
#include "form/tick.h"

namespace form {

Form::Form(platform::Platform& platform_, std::filesystem::path basepath_)
    : platform(platform_), basepath(std::move(basepath_)) {}

// `loops` is the last member declared, so it is destroyed first and joins the workers while the
// members they use still exist.
Form::~Form() = default;

void Form::stop_quotes_and_trading() {
  ui.shuaxinxianjia.setText("刷新现价");
  Tick::xianjia_kaiguan = false;
  stop_trading();
}

void Form::stop_trading() {
  Tick::zidongjiaoyi = false;
  if (ui.autotrade_btn.text() == "自动中...") ui.autotrade_btn.setText("自动交易");
}

void Form::log(const std::string& line) {
  if (LimitedLines::active()) {
    loops.log_limited(line);
  } else {
    ui.messbox.append(line);
  }
}

void Form::record(const std::string& line) { loops.log_unlimited(line); }

void Form::allstop() {
  stop_quotes_and_trading();
  if (ui.querychengjiao_btn.text() == "成交中...") {
    ui.querychengjiao_btn.setText("查询成交");
    Tick::querychengjiao_kaiguan = false;
  }
}

}  // namespace form
