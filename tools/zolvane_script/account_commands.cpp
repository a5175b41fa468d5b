// The account readings and the fill booking for the headless driver, on the form's code,
// market and window number as they stand (find the clients first: "click fristquery"). A
// figure that could not be read prints "not read", never 0.
//
//   call zonggu_vizezaz                  the first client's total of the code
//   call chicang_zonggu_huasheng total|sellable
//                                        the HK/US client's total or sellable shares of it
//   call zonggu_kesell2                  both at once for the code's row in the HK/US client's
//                                        holdings panel: "TOTAL SELLABLE"; "none" when no row
//                                        shows the code
//   call suiji_zonggu B|S QUANTITY       test mode's simulated total for an order of QUANTITY
//   call buykeyong_bymemory              the first client's max-buy figure
//   call sellkeyong_bymemory             its sellable figure
//   call current_jiner jiner_jubin|shizhi_jubin
//                                        the amount the first client's label shows
//   call account_dongjie                 the HK/US client's frozen funds
//   call kebuysell_huasheng2 WINDOW X1,Y1,X2,Y2 PICNAME [SETTINGS...]
//                                        the text read in a rectangle of an HK/US client window
//                                        (a handle or a handle name on the form), between
//                                        quotes; SETTINGS default to digits only
//   call suiji_jiner AMOUNT QUANTITY B|S test mode's simulated amount
//   call buyupdate CODE PRICE QUANTITY [TEXT...]
//   call sellupdate CODE PRICE QUANTITY [TEXT...]
//                                        books a full fill of that order into the grid state
//                                        (TEXT ends its log line, "全部成交" when not given);
//                                        prints "booked", or "not booked" when a grid field is
//                                        no whole number
#include <ostream>
#include <string>
#include <vector>

#include "account/chicang_data1.h"
#include "account/chicang_zhongjie.h"
#include "account/huasheng_columns.h"
#include "account/order_data2.h"
#include "base/number_text.h"
#include "base/rounding.h"
#include "base/text.h"
#include "capture/point_zhongjie.h"
#include "form/tick.h"
#include "session.h"

namespace script {

namespace {

using account::chicang_zhongjie;

void print_shares(Session& s, const account::Shares& shares) {
  s.out << (shares ? base::int_text(*shares) : "not read");
}

void no_arguments(const std::string& command, const std::vector<std::string>& args) {
  if (!args.empty()) throw UsageError(command + " takes no arguments");
}

std::string direction_of(const std::string& word) {
  if (word != "B" && word != "S") throw UsageError("not a direction B or S: " + word);
  return word;
}

void zonggu_vizezaz(Session& s, const std::vector<std::string>& args) {
  no_arguments("call zonggu_vizezaz", args);
  print_shares(s, chicang_zhongjie().zonggu_vizezaz(s.form));
  s.out << '\n';
}

account::HuashengColumns columns(Session& s) {
  const auto found = account::huasheng_columns(s.form.quanshang.get());
  if (!found) throw UsageError("the market is not served by the HK/US client");
  return *found;
}

void chicang_zonggu_huasheng(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "call chicang_zonggu_huasheng total|sellable");
  if (args[0] != "total" && args[0] != "sellable") {
    throw UsageError("call chicang_zonggu_huasheng total|sellable");
  }
  const auto c = columns(s);
  print_shares(s, chicang_zhongjie().chicang_zonggu_huasheng(
                      s.form, args[0] == "total" ? c.total : c.sellable));
  s.out << '\n';
}

void zonggu_kesell2(Session& s, const std::vector<std::string>& args) {
  no_arguments("call zonggu_kesell2", args);
  const auto c = columns(s);
  const std::string code = s.form.code.get();
  const platform::Handle panel = s.form.position_huasheng;
  const auto rows = capture::point_zhongjie::dicang_codepoint_huasheng1(
      s.form, s.form.quanshang.get(), code, panel);
  if (rows.empty()) {
    s.out << "none\n";
    return;
  }
  const std::string head = "chuangkou" + form::Tick::chuangkou.get() + "_" + code;
  const auto read = chicang_zhongjie().zonggu_kesell2(
      s.form, panel, rows[0], c.total, c.sellable, account::kTotalCellConfig,
      account::kTotalCellConfig, head + "_zonggu", head + "_kesell");
  if (!read) {
    s.out << "none\n";
    return;
  }
  print_shares(s, read->total);
  s.out << ' ';
  print_shares(s, read->sellable);
  s.out << '\n';
}

// An order of the pending order's layout, submitted now.
form::PendingOrder order_of(Session& s, const std::string& code, const std::string& price,
                            const std::string& quantity, const std::string& direction) {
  form::PendingOrder order;
  order.code = code;
  order.price = decimal_number(price);
  order.quantity = whole_number(quantity);
  order.amount = base::round_exact(static_cast<double>(order.quantity) * order.price, 2);
  order.direction = direction;
  order.submit_time = s.form.platform.clock().now();
  return order;
}

void suiji_zonggu(Session& s, const std::vector<std::string>& args) {
  need(args, 2, "call suiji_zonggu B|S QUANTITY");
  const std::string fangxiang = direction_of(args[0]);
  const auto order = order_of(s, s.form.code.get(), "0", args[1], fangxiang);
  print_shares(s, chicang_zhongjie().suiji_zonggu(s.form, order, fangxiang));
  s.out << '\n';
}

void buykeyong_bymemory(Session& s, const std::vector<std::string>& args) {
  no_arguments("call buykeyong_bymemory", args);
  s.out << base::num_text(chicang_zhongjie().buykeyong_bymemory(s.form)) << '\n';
}

void sellkeyong_bymemory(Session& s, const std::vector<std::string>& args) {
  no_arguments("call sellkeyong_bymemory", args);
  s.out << base::int_text(chicang_zhongjie().sellkeyong_bymemory(s.form)) << '\n';
}

void current_jiner(Session& s, const std::vector<std::string>& args) {
  need(args, 1, "call current_jiner jiner_jubin|shizhi_jubin");
  const platform::Handle label = handle_of(s, args[0]);
  s.out << base::num_text(chicang_zhongjie().current_jiner(s.form, label)) << '\n';
}

void account_dongjie(Session& s, const std::vector<std::string>& args) {
  no_arguments("call account_dongjie", args);
  const auto frozen = chicang_zhongjie().account_dongjie(s.form);
  s.out << (frozen ? base::num_text(*frozen) : "not read") << '\n';
}

void kebuysell_huasheng2(Session& s, const std::vector<std::string>& args) {
  need(args, 3, "call kebuysell_huasheng2 WINDOW X1,Y1,X2,Y2 PICNAME [SETTINGS...]");
  const std::string config =
      args.size() > 3 ? base::join({args.begin() + 3, args.end()}, " ") : account::kTotalCellConfig;
  const auto text = account::chicang_data1().kebuysell_huasheng2(
      s.form, handle_of(s, args[0]), rectangle_of(args[1]), args[2], config);
  s.out << (text ? '"' + *text + '"' : "not read") << '\n';
}

void suiji_jiner(Session& s, const std::vector<std::string>& args) {
  need(args, 3, "call suiji_jiner AMOUNT QUANTITY B|S");
  const double amount = chicang_zhongjie().suiji_jiner(
      s.form, decimal_number(args[0]), whole_number(args[1]), direction_of(args[2]));
  s.out << base::num_text(amount) << '\n';
}

// The booking of `direction`'s fill of the order the words give.
void book(Session& s, const std::vector<std::string>& args, const std::string& direction) {
  need(args, 3, "call buyupdate|sellupdate CODE PRICE QUANTITY [TEXT...]");
  const auto order = order_of(s, args[0], args[1], args[2], direction);
  const std::string text =
      args.size() > 3 ? base::join({args.begin() + 3, args.end()}, " ") : "全部成交";
  const account::order_data2 booking;
  const bool booked = direction == "B" ? booking.buyupdate(s.form, order, text)
                                       : booking.sellupdate(s.form, order, text);
  s.out << (booked ? "booked" : "not booked") << '\n';
}

void buyupdate(Session& s, const std::vector<std::string>& args) { book(s, args, "B"); }
void sellupdate(Session& s, const std::vector<std::string>& args) { book(s, args, "S"); }

const bool registered = register_command("call zonggu_vizezaz", zonggu_vizezaz) &&
                        register_command("call chicang_zonggu_huasheng", chicang_zonggu_huasheng) &&
                        register_command("call zonggu_kesell2", zonggu_kesell2) &&
                        register_command("call suiji_zonggu", suiji_zonggu) &&
                        register_command("call buykeyong_bymemory", buykeyong_bymemory) &&
                        register_command("call sellkeyong_bymemory", sellkeyong_bymemory) &&
                        register_command("call current_jiner", current_jiner) &&
                        register_command("call account_dongjie", account_dongjie) &&
                        register_command("call kebuysell_huasheng2", kebuysell_huasheng2) &&
                        register_command("call suiji_jiner", suiji_jiner) &&
                        register_command("call buyupdate", buyupdate) &&
                        register_command("call sellupdate", sellupdate);

}  // namespace

}  // namespace script
