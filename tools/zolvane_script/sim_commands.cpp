// The commands that work the simulated desktop: start and stop the simulated clients, set up
// their accounts, show their controls' texts and the trace of every call, and run the client
// window discovery and the code entry as the position query does.
//
//   sim vizezaz PANELS RESOLUTION      start the A-share client ("2560_1440", ...)
//   sim huasheng PANELS [MARKET]       start the HK/US client ("港股" or "美股")
//   sim close vizezaz|huasheng
//   sim cash CLIENT AMOUNT             the account behind vizezaz or huasheng
//   sim holding CLIENT CODE TOTAL [SELLABLE]
//   sim order CLIENT CODE B|S PRICE QUANTITY
//                                      an open order in the account, as the client takes it
//                                      (a buy freezes its amount, a sell its shares); prints
//                                      "refused" when the client would refuse it
//   sim account CLIENT                 cash, frozen funds, holdings, open orders
//   sim text HANDLE|ROLE               a control's text (ROLE: a handle on the form, "edit1")
//   sim handles                        every client handle the form holds
//   sim front HANDLE|ROLE              the user brings a window to the front
//   sim trace [clear]                  every message, key, paste and pause so far
//   call chushihua | bugudinsize | huasheng_jubin | yanzhengshuju
//   call tiancode_vizezaz | tiancode_huasheng   type the form's code as the position query does
#include <atomic>
#include <ostream>
#include <utility>
#include <vector>

#include "base/number_parse.h"
#include "control/helper.h"
#include "control/shown_settings.h"
#include "discovery/init.h"
#include "orders/xiadan_zhongjie.h"
#include "platform/sim/shown_text.h"
#include "session.h"

namespace script {

namespace {

using platform::Handle;

long long whole(const std::string& text) {
  const auto v = base::read_int(text);
  if (!v) throw UsageError("not a whole number: " + text);
  return *v;
}

// The client handles on the form, by attribute name.
std::vector<std::pair<const char*, std::atomic<Handle>*>> handle_attributes(form::Form& f) {
  return {{"panel_trade", &f.panel_trade},
          {"codejubin", &f.codejubin},
          {"edit1", &f.edit1},
          {"edit2", &f.edit2},
          {"edit3", &f.edit3},
          {"edit4", &f.edit4},
          {"maxbuy", &f.maxbuy},
          {"maxsell", &f.maxsell},
          {"pankou_s1b1", &f.pankou_s1b1},
          {"pankou_topbtn_jubin", &f.pankou_topbtn_jubin},
          {"yingkuitop_shuaxin_btn", &f.yingkuitop_shuaxin_btn},
          {"weituo_btn", &f.weituo_btn},
          {"chengjiao_btn", &f.chengjiao_btn},
          {"chicang_biaoge", &f.chicang_biaoge},
          {"weituo_biaoge", &f.weituo_biaoge},
          {"quanche", &f.quanche},
          {"chebuy", &f.chebuy},
          {"chesell", &f.chesell},
          {"jiner_jubin", &f.jiner_jubin},
          {"shizhi_jubin", &f.shizhi_jubin},
          {"trade_huasheng", &f.trade_huasheng},
          {"position_huasheng", &f.position_huasheng},
          {"order_huasheng", &f.order_huasheng},
          {"panel_account", &f.panel_account}};
}

// A window given by its handle or by the name of a handle attribute of the form.
Handle window_of(Session& s, const std::string& word) {
  if (const auto number = base::read_int(word)) return *number;
  for (const auto& [name, handle] : handle_attributes(s.form)) {
    if (word == name) return handle->load();
  }
  throw UsageError("not a handle or a handle on the form: " + word);
}

platform::sim::SimAccount& account(Session& s, const std::string& client) {
  if (client == "vizezaz") return s.sim.vizezaz_account();
  if (client == "huasheng") return s.sim.huasheng_account();
  throw UsageError("no such client: " + client + " (vizezaz or huasheng)");
}

void start_vizezaz(Session& s, const std::vector<std::string>& args) {
  need(args, 2, "sim vizezaz PANELS RESOLUTION");
  const auto layout = platform::sim::VizezazLayout::load(s.form.basepath, args[1]);
  if (!layout) throw UsageError("no readable A股 size and point tables for " + args[1]);
  const auto client = s.sim.start_vizezaz(static_cast<int>(whole(args[0])), *layout);
  s.out << "vizezaz " << client->handles().window << '\n';
}

void start_huasheng(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "sim huasheng PANELS [MARKET]");
  const auto client =
      s.sim.start_huasheng(static_cast<int>(whole(args[0])), args.size() > 1 ? args[1] : "港股");
  s.out << "huasheng";
  for (const Handle h : client->handles().trades) s.out << ' ' << h;
  s.out << '\n';
}

void close(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "sim close vizezaz|huasheng");
  if (args[0] == "vizezaz") {
    s.sim.stop_vizezaz();
  } else if (args[0] == "huasheng") {
    s.sim.stop_huasheng();
  } else {
    throw UsageError("no such client: " + args[0]);
  }
}

void cash(Session& s, const std::vector<std::string>& args) {
  need(args, 2, "sim cash CLIENT AMOUNT");
  const auto amount = base::read_float(args[1]);
  if (!amount) throw UsageError("not an amount: " + args[1]);
  account(s, args[0]).set_cash(*amount);
}

void holding(Session& s, const std::vector<std::string>& args) {
  need(args, 3, "sim holding CLIENT CODE TOTAL [SELLABLE]");
  const long long total = whole(args[2]);
  account(s, args[0]).set_holding(args[1], total, args.size() > 3 ? whole(args[3]) : total);
}

void order(Session& s, const std::vector<std::string>& args) {
  need(args, 5, "sim order CLIENT CODE B|S PRICE QUANTITY");
  if (args[2] != "B" && args[2] != "S") throw UsageError("not a direction B or S: " + args[2]);
  const auto price = base::read_float(args[3]);
  if (!price) throw UsageError("not a price: " + args[3]);
  const auto side = args[2] == "B" ? platform::sim::Side::buy : platform::sim::Side::sell;
  if (!account(s, args[0]).place(args[1], side, *price, whole(args[4]))) s.out << "refused\n";
}

void show_account(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "sim account CLIENT");
  const auto& a = account(s, args[0]);
  using platform::sim::money_text;
  using platform::sim::price_text;
  s.out << "cash " << money_text(a.cash()) << " frozen " << money_text(a.frozen()) << '\n';
  for (const auto& h : a.holdings()) {
    s.out << "holding " << h.code << ' ' << h.total << ' ' << h.sellable << '\n';
  }
  for (const auto& o : a.open_orders()) {
    s.out << "order " << o.code << ' ' << (o.side == platform::sim::Side::buy ? 'B' : 'S') << ' '
          << price_text(o.price) << ' ' << o.quantity << '\n';
  }
}

void text(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "sim text HANDLE|ROLE");
  s.out << s.sim.desktop().control_text(window_of(s, args[0])).value_or("<no window>") << '\n';
}

void handles(Session& s, const std::vector<std::string>&) {
  for (const auto& [name, handle] : handle_attributes(s.form)) {
    s.out << name << ' ' << handle->load() << '\n';
  }
}

void front(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "sim front HANDLE|ROLE");
  s.sim.desktop().user_activates(window_of(s, args[0]));
}

void trace(Session& s, const std::vector<std::string>& args) {
  if (!args.empty() && args[0] == "clear") {
    s.sim.trace().clear();
    return;
  }
  for (const auto& call : s.sim.trace().calls()) s.out << describe(call) << '\n';
}

void chushihua(Session& s, const std::vector<std::string>&) {
  const base::Table sizes = control::read_shown_size_table(s.form);
  discovery::init().chushihua(s.form, sizes, control::read_shown_point_table(s.form));
}
void bugudinsize(Session& s, const std::vector<std::string>&) {
  discovery::init().bugudinsize(s.form);
}
void huasheng_jubin(Session& s, const std::vector<std::string>&) {
  discovery::init().huasheng_jubin(s.form);
}
void yanzhengshuju(Session& s, const std::vector<std::string>&) {
  control::helper().yanzhengshuju(s.form);
}
void tiancode_vizezaz(Session& s, const std::vector<std::string>&) {
  orders::xiadan_zhongjie().tiancode_vizezaz(s.form, s.form.codejubin, s.form.code.get());
}
void tiancode_huasheng(Session& s, const std::vector<std::string>&) {
  orders::xiadan_zhongjie().tiancode_huasheng(s.form, s.form.trade_huasheng, s.form.code.get(), 112,
                                              82);
}

const bool registered =
    register_command("sim vizezaz", start_vizezaz) &&
    register_command("sim huasheng", start_huasheng) && register_command("sim close", close) &&
    register_command("sim cash", cash) && register_command("sim holding", holding) &&
    register_command("sim order", order) && register_command("sim account", show_account) &&
    register_command("sim text", text) && register_command("sim handles", handles) &&
    register_command("sim front", front) && register_command("sim trace", trace) &&
    register_command("call chushihua", chushihua) &&
    register_command("call bugudinsize", bugudinsize) &&
    register_command("call huasheng_jubin", huasheng_jubin) &&
    register_command("call yanzhengshuju", yanzhengshuju) &&
    register_command("call tiancode_vizezaz", tiancode_vizezaz) &&
    register_command("call tiancode_huasheng", tiancode_huasheng);

}  // namespace

}  // namespace script
