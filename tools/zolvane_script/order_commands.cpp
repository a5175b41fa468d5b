// Order placement and cancels for the headless driver, on the form's code, market and window
// number as they stand (find the clients first: "click fristquery"). Each runs as the trading
// loop or the fill watcher would run it, on the driver's thread.
//
//   call buy_vizezaz|sell_vizezaz PRICE QUANTITY
//   call buy_huasheng|sell_huasheng PRICE QUANTITY
//                                        enters an order of the form's code in the client and
//                                        checks its submission
//   call xiadanbuy_memory|xiadansell_memory PRICE QUANTITY
//                                        the A-share entry with the amount snapshot
//   call buy_static2_memory|sell_static2_memory PRICE QUANTITY BEFORE TOTAL_BEFORE
//                                        the shorter submission check of an A-share order of
//                                        the form's code, given the max-buy (sell: sellable)
//                                        figure and the code's total before its entry
//   call zongorder                       the pending order: "CODE PRICE QUANTITY AMOUNT B|S
//                                        TOTAL_BEFORE", or "empty"
//   call buychaoshi_t|sellchaoshi_t [WAIT]
//                                        the timeout cancel of the pending order (WAIT seconds
//                                        of the fill watcher, 0 when not given)
//   call shezhi                          the timeout tiers: "DANG1 DANG2 DANG3" or "none"
//   call clickcode_dijiaoshibai B|S INFO...
//   call weituokuang_chedan_btn quanche|B|S INFO...
//                                        the cancel entry points as a button calls them; the
//                                        pending order is released by a cancel of the code's
//                                        rows
//   call pankou_topbtn_chedan B|S        the order book's top button
//   call click_pankou_chedan B|S         clicks the five levels of one side of the order book
//   call clickcode_chedan_t INFO...      the A-share cancel by code rows
//   call chaoshichedan_huasheng3 INFO... the HK/US cancel by code rows that stops no loop
//   call dir                             the grid conditional order the window's fields make:
//                                        "CODE BASE LOWER UPPER RISE FALL QUANTITY"
//   call wangge_click                    fills the HK/US client's "条件单" window with it
//   sim conditional                      what the simulated "条件单" window's fields hold:
//                                        "CODE BASE UPPER LOWER RISE FALL QUANTITY", each quoted
#include <ostream>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "base/rounding.h"
#include "base/text.h"
#include "form/tick.h"
#include "orders/chedan_data2.h"
#include "orders/chedan_zhongjie.h"
#include "orders/huasheng.h"
#include "orders/xiadan_data1.h"
#include "orders/xiadan_data2.h"
#include "orders/xiadan_zhongjie.h"
#include "session.h"

namespace script {

namespace {

using orders::chedan_zhongjie;

std::string direction_of(const std::string& word) {
  if (word != "B" && word != "S") throw UsageError("not a direction B or S: " + word);
  return word;
}

std::string rest_of(const std::vector<std::string>& args, std::size_t from) {
  return base::join({args.begin() + static_cast<long>(from), args.end()}, " ");
}

// An order of the form's code through the entry `enter`, in direction `fangxiang`.
template <typename Enter>
Command order_command(const char* usage, const std::string& fangxiang, Enter enter) {
  return [usage, fangxiang, enter](Session& s, const std::vector<std::string>& args) {
    need(args, 2, usage);
    enter(s.form, s.form.code.get(), decimal_number(args[0]), whole_number(args[1]), fangxiang);
  };
}

// The same for the entry with the amount snapshot, which is handed the boxes itself.
template <typename Enter>
Command memory_command(const char* usage, const std::string& fangxiang, Enter enter) {
  return order_command(usage, fangxiang,
                       [enter](form::Form& form, const std::string& code, double price,
                               long long quantity, const std::string& direction) {
                         const bool buy = direction == "B";
                         enter(form, form::Tick::chuangkou.get(), buy ? form.edit1 : form.edit3,
                               buy ? form.edit2 : form.edit4, code, price, quantity, direction);
                       });
}

// The shorter check `check` of an order the words give.
template <typename Check>
Command static2_memory_command(const char* usage, const char* fangxiang, Check check) {
  return [usage, fangxiang, check](Session& s, const std::vector<std::string>& args) {
    need(args, 4, usage);
    const double price = decimal_number(args[0]);
    const long long quantity = whole_number(args[1]);
    const double amount = base::round_exact(static_cast<double>(quantity) * price, 2);
    (orders::xiadan_data2().*check)(s.form, s.form.code.get(), price, quantity, amount, fangxiang,
                                    decimal_number(args[2]), whole_number(args[3]));
  };
}

void zongorder(Session& s, const std::vector<std::string>&) {
  const auto order = form::Tick::zongorder.snapshot();
  if (!order) {
    s.out << "empty\n";
    return;
  }
  s.out << order->code << ' ' << base::num_text(order->price) << ' '
        << base::int_text(order->quantity) << ' ' << base::num_text(order->amount) << ' '
        << order->direction << ' ' << base::int_text(order->total_before) << '\n';
}

void chaoshi(Session& s, const std::vector<std::string>& args, bool buy) {
  const double wait = args.empty() ? 0.0 : decimal_number(args[0]);
  const auto order = form::Tick::zongorder.snapshot();
  const double t1 = order ? order->submit_time : 0.0;
  if (buy) {
    chedan_zhongjie().buychaoshi_t(s.form, order, t1, wait);
  } else {
    chedan_zhongjie().sellchaoshi_t(s.form, order, t1, wait);
  }
}

void shezhi(Session& s, const std::vector<std::string>&) {
  const auto tiers = chedan_zhongjie().shezhi(s.form);
  if (!tiers) {
    s.out << "none\n";
    return;
  }
  s.out << base::num_text(tiers->dang1) << ' ' << base::num_text(tiers->dang2) << ' '
        << base::num_text(tiers->dang3) << '\n';
}

void clickcode_dijiaoshibai(Session& s, const std::vector<std::string>& args) {
  need(args, 2, "call clickcode_dijiaoshibai B|S INFO...");
  chedan_zhongjie().clickcode_dijiaoshibai(s.form, direction_of(args[0]), rest_of(args, 1),
                                           chedan_zhongjie::pending_id());
}

void weituokuang_chedan_btn(Session& s, const std::vector<std::string>& args) {
  need(args, 2, "call weituokuang_chedan_btn quanche|B|S INFO...");
  if (args[0] != "quanche") direction_of(args[0]);
  chedan_zhongjie().weituokuang_chedan_btn(s.form, args[0], rest_of(args, 1),
                                           chedan_zhongjie::pending_id());
}

void pankou_topbtn_chedan(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "call pankou_topbtn_chedan B|S");
  chedan_zhongjie().pankou_topbtn_chedan(s.form, direction_of(args[0]));
}

void click_pankou_chedan(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "call click_pankou_chedan B|S");
  orders::chedan_data2().click_pankou_chedan(s.form, direction_of(args[0]));
}

void clickcode_chedan_t(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "call clickcode_chedan_t INFO...");
  orders::chedan_data2().clickcode_chedan_t(s.form, s.form.weituo_biaoge, s.form.code.get(),
                                            s.form.quanshang.get(), rest_of(args, 0),
                                            chedan_zhongjie::pending_id());
}

void chaoshichedan_huasheng3(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "call chaoshichedan_huasheng3 INFO...");
  orders::chedan_data2().chaoshichedan_huasheng3(s.form, s.form.order_huasheng, s.form.code.get(),
                                                 s.form.quanshang.get(), rest_of(args, 0),
                                                 chedan_zhongjie::pending_id());
}

void dir(Session& s, const std::vector<std::string>&) {
  const auto o = orders::huasheng().dir(s.form);
  s.out << o.daima << ' ' << base::num_text(o.jijia) << ' ' << base::num_text(o.xiaxian) << ' '
        << base::num_text(o.shangxian) << ' ' << base::num_text(o.zhangfu) << ' '
        << base::num_text(o.diefu) << ' ' << base::int_text(o.shuliang) << '\n';
}

void wangge_click(Session& s, const std::vector<std::string>&) {
  orders::huasheng().wangge_click(s.form);
}

void conditional(Session& s, const std::vector<std::string>&) {
  const auto client = s.sim.huasheng();
  if (!client) throw UsageError("the HK/US client does not run");
  const auto o = client->conditional_order();
  for (const auto* field : {&o.code, &o.base_price, &o.upper, &o.lower, &o.rise, &o.fall}) {
    s.out << '"' << *field << "\" ";
  }
  s.out << '"' << o.quantity << "\"\n";
}

const auto entry = [](auto member) {
  return [member](form::Form& form, const std::string& code, double price, long long quantity,
                  const std::string& direction) {
    (orders::xiadan_zhongjie().*member)(form, code, price, quantity, direction);
  };
};

const auto memory_entry = [](auto member) {
  return [member](form::Form& form, const std::string& chuangkou, platform::Handle price_box,
                  platform::Handle quantity_box, const std::string& code, double price,
                  long long quantity, const std::string& direction) {
    (orders::xiadan_data1().*member)(form, chuangkou, price_box, quantity_box, code, price,
                                     quantity, direction);
  };
};

using orders::xiadan_data1;
using orders::xiadan_data2;
using orders::xiadan_zhongjie;

const bool registered =
    register_command("call buy_vizezaz", order_command("call buy_vizezaz PRICE QUANTITY", "B",
                                                       entry(&xiadan_zhongjie::buy_vizezaz))) &&
    register_command("call sell_vizezaz", order_command("call sell_vizezaz PRICE QUANTITY", "S",
                                                        entry(&xiadan_zhongjie::sell_vizezaz))) &&
    register_command("call buy_huasheng", order_command("call buy_huasheng PRICE QUANTITY", "B",
                                                        entry(&xiadan_zhongjie::buy_huasheng))) &&
    register_command("call sell_huasheng", order_command("call sell_huasheng PRICE QUANTITY", "S",
                                                         entry(&xiadan_zhongjie::sell_huasheng))) &&
    register_command("call xiadanbuy_memory",
                     memory_command("call xiadanbuy_memory PRICE QUANTITY", "B",
                                    memory_entry(&xiadan_data1::xiadanbuy_memory))) &&
    register_command("call xiadansell_memory",
                     memory_command("call xiadansell_memory PRICE QUANTITY", "S",
                                    memory_entry(&xiadan_data1::xiadansell_memory))) &&
    register_command(
        "call buy_static2_memory",
        static2_memory_command("call buy_static2_memory PRICE QUANTITY BEFORE TOTAL_BEFORE", "B",
                               &xiadan_data2::buy_static2_memory)) &&
    register_command(
        "call sell_static2_memory",
        static2_memory_command("call sell_static2_memory PRICE QUANTITY BEFORE TOTAL_BEFORE", "S",
                               &xiadan_data2::sell_static2_memory)) &&
    register_command("call zongorder", zongorder) &&
    register_command("call buychaoshi_t",
                     [](Session& s, const std::vector<std::string>& a) { chaoshi(s, a, true); }) &&
    register_command("call sellchaoshi_t",
                     [](Session& s, const std::vector<std::string>& a) { chaoshi(s, a, false); }) &&
    register_command("call shezhi", shezhi) &&
    register_command("call clickcode_dijiaoshibai", clickcode_dijiaoshibai) &&
    register_command("call weituokuang_chedan_btn", weituokuang_chedan_btn) &&
    register_command("call pankou_topbtn_chedan", pankou_topbtn_chedan) &&
    register_command("call click_pankou_chedan", click_pankou_chedan) &&
    register_command("call clickcode_chedan_t", clickcode_chedan_t) &&
    register_command("call chaoshichedan_huasheng3", chaoshichedan_huasheng3) &&
    register_command("call dir", dir) && register_command("call wangge_click", wangge_click) &&
    register_command("sim conditional", conditional);

}  // namespace

}  // namespace script
