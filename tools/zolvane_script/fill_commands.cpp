// The fill watchers that no button starts, for the headless driver. Each runs as the fill
// watcher does, in the form's loop frame with 查询成交 showing "成交中...", so a click on
// querychengjiao_btn stops it.
//
//   call query_order_huasheng            the HK/US client's watcher, by its holdings panel
//   call query_order_vizezaz_memory      the A-share watcher by market value and funds
//   join fills                           waits until the watcher told to stop has ended its
//                                        last pass (with any cancel it started)
#include <cstdint>
#include <functional>
#include <vector>

#include "fills/query_zhongjie.h"
#include "form/tick.h"
#include "session.h"

namespace script {

namespace {

using Watcher = void (fills::query_zhongjie::*)(form::Form&, std::uint64_t) const;

void start(Session& s, Watcher watcher) {
  auto& form = s.form;
  form.loops.join(form::LoopKind::fills);
  form.ui.querychengjiao_btn.setText("成交中...");
  form::Tick::querychengjiao_kaiguan = true;
  form.loops.start(form::LoopKind::fills, [&form, watcher](std::uint64_t run) {
    (fills::query_zhongjie().*watcher)(form, run);
  });
}

void huasheng(Session& s, const std::vector<std::string>&) {
  start(s, &fills::query_zhongjie::query_order_huasheng);
}

void memory(Session& s, const std::vector<std::string>&) {
  start(s, &fills::query_zhongjie::query_order_vizezaz_memory);
}

void join(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "join fills");
  if (args[0] != "fills") throw UsageError("no such loop: " + args[0]);
  s.form.loops.join(form::LoopKind::fills);
}

const bool registered = register_command("call query_order_huasheng", huasheng) &&
                        register_command("call query_order_vizezaz_memory", memory) &&
                        register_command("join", join);

}  // namespace

}  // namespace script
