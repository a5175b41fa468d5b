// The commands that work the simulated desktop: start and stop the simulated clients, set up
// their accounts, show their controls' texts and the trace of every call, and run the client
// window discovery and the code entry as the position query does.
//
//   sim demo                           the desktop the program starts with: both clients, the
//                                      demo's accounts and walks, a broker that fills like a
//                                      market
//   sim vizezaz PANELS RESOLUTION      start the A-share client ("2560_1440", ...)
//   sim huasheng PANELS [MARKET]       start the HK/US client ("港股" or "美股")
//   sim close vizezaz|huasheng
//   sim cash CLIENT AMOUNT             the account behind vizezaz or huasheng
//   sim holding CLIENT CODE TOTAL [SELLABLE]
//   sim order CLIENT CODE B|S PRICE QUANTITY
//                                      an order sent to the account as the client sends it,
//                                      taken and filled as the broker plan says (see
//                                      broker_commands.cpp; at once and not filled unless
//                                      told otherwise): a buy freezes its amount, a sell its
//                                      shares; prints "refused" when it is refused at once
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
#include "platform/sim/demo.h"
#include "platform/sim/shown_text.h"
#include "session.h"

namespace script {

namespace {

using platform::Handle;

void demo(Session& s, const std::vector<std::string>&) { platform::sim::set_up_demo(s.sim); }

void start_vizezaz(Session& s, const std::vector<std::string>& args) {
  need(args, 2, "sim vizezaz PANELS RESOLUTION");
  const auto layout = platform::sim::VizezazLayout::load(s.form.basepath, args[1]);
  if (!layout) throw UsageError("no readable A股 size and point tables for " + args[1]);
  const auto client = s.sim.start_vizezaz(static_cast<int>(whole_number(args[0])), *layout);
  s.out << "vizezaz " << client->handles().window << '\n';
}

void start_huasheng(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "sim huasheng PANELS [MARKET]");
  const auto client = s.sim.start_huasheng(static_cast<int>(whole_number(args[0])),
                                           args.size() > 1 ? args[1] : "港股");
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
  sim_account(s, args[0]).set_cash(*amount);
}

void holding(Session& s, const std::vector<std::string>& args) {
  need(args, 3, "sim holding CLIENT CODE TOTAL [SELLABLE]");
  const long long total = whole_number(args[2]);
  sim_account(s, args[0])
      .set_holding(args[1], total, args.size() > 3 ? whole_number(args[3]) : total);
}

void order(Session& s, const std::vector<std::string>& args) {
  need(args, 5, "sim order CLIENT CODE B|S PRICE QUANTITY");
  if (args[2] != "B" && args[2] != "S") throw UsageError("not a direction B or S: " + args[2]);
  const auto price = base::read_float(args[3]);
  if (!price) throw UsageError("not a price: " + args[3]);
  const auto side = args[2] == "B" ? platform::sim::Side::buy : platform::sim::Side::sell;
  const auto taken = sim_account(s, args[0]).submit(args[1], side, *price, whole_number(args[4]));
  if (taken == platform::sim::Submitted::refused) s.out << "refused\n";
}

void show_account(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "sim account CLIENT");
  const auto& a = sim_account(s, args[0]);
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
  s.out << s.sim.desktop().control_text(handle_of(s, args[0])).value_or("<no window>") << '\n';
}

void handles(Session& s, const std::vector<std::string>&) {
  for (const auto& [name, handle] : handle_attributes(s.form)) {
    s.out << name << ' ' << handle->load() << '\n';
  }
}

void front(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "sim front HANDLE|ROLE");
  s.sim.desktop().user_activates(handle_of(s, args[0]));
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
    register_command("sim demo", demo) && register_command("sim vizezaz", start_vizezaz) &&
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
